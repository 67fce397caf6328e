#pragma once

#include "core/Singletons.h"
#include "platform/ui/Pointer.h"

/// One piece of a jigsaw that is in play. Its places are world positions.
class JigsawItem final : public BaseBehaviour, public ClickHandler {
 public:
  /// Hears what happens to the pieces.
  class IJigsawItemListener {
   public:
    /// A piece has reached the place that it was shuffled to.
    virtual void OnShuffled() = 0;
    virtual void OnSelected(JigsawItem& item) = 0;
    virtual void OnUnselected(JigsawItem& item) = 0;
    virtual void OnSuccess(JigsawItem& item) = 0;
    virtual void OnError(JigsawItem& item, bool isAllWrong) = 0;

   protected:
    ~IJigsawItemListener() = default;
  };

  /// The listener is a component above the piece, and so outlives it.
  void AddListener(IJigsawItemListener& listener) { _listener = &listener; }
  /// Takes the place where it lies now as its own, and leaves it for `position`.
  void Init(Vec2 position);
  void SetEnable(bool enable) { _enable = enable; }
  /// Its half of a swap.
  void ChangePosition(Vec2 position, bool isAllWrong);

  /// Whether a place is its own.
  bool IsEqualPos(Vec2 position) const;
  Vec2 defPosition() const { return _defPosition; }
  /// The place that it holds or is heading for.
  Vec2 place() const { return _place; }

  void OnPointerClick(const PointerEvent&) override;

 private:
  void CheckPosition(bool isAllWrong);
  void Unselect();

  IJigsawItemListener* _listener = nullptr;
  Vec2 _defPosition{0};
  Vec2 _place{0};
  bool _isSelected = false;
  bool _enable = false;
  Ref<Image> _blackBgImage;
  Ref<CanvasGroup> _canvasGroup;
  Sequence _move;
};
