#pragma once

#include <vector>

#include "core/Singletons.h"
#include "games/mini/PieceGrip.h"

class SplicingFragmentsGameManager;

/// One fragment of a torn picture. Fragments that have been joined form a group and move as one.
class SplicingFragmentsItem final : public BaseBehaviour, public DragHandler {
 public:
  /// Takes the place where it lies now as its home.
  void Init(SplicingFragmentsGameManager& gameManager);
  void AddToBeLink(SplicingFragmentsItem& target);
  bool IsLinkCompleteAll() const { return _toBeLinkList.empty(); }

  /// Its anchored position in the mended picture.
  Vec2 defaultAnchorPos() const { return _defaultAnchorPos; }
  /// The neighbours that it has yet to be joined to.
  const std::vector<Ref<SplicingFragmentsItem>>& toBeLinkList() const { return _toBeLinkList; }
  /// The anchored position at which it fits `other`, as that lies now.
  Vec2 PlaceBeside(const SplicingFragmentsItem& other) const;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  /// Starts snapping to a neighbour, if one is near enough.
  bool CheckLinkDistance();
  void FinishSnap(SplicingFragmentsItem& target);
  void LinkItem(SplicingFragmentsItem& target);
  float SquaredError(const SplicingFragmentsItem& target) const;
  void MoveWithGroup(Vec2 anchoredPosition);
  void RaiseGroup();

  Ref<SplicingFragmentsGameManager> _gameManager;
  Vec2 _defaultAnchorPos{0};
  std::vector<Ref<SplicingFragmentsItem>> _toBeLinkList;
  /// Its group, itself included, by name: each seam lies on the later of its two fragments.
  std::vector<Ref<SplicingFragmentsItem>> _linkedList;
  PieceGrip _grip;
};
