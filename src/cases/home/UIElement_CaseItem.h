#pragma once

#include <functional>

#include "cases/content/CaseConfig.h"
#include "cases/content/CaseList.h"
#include "cases/home/WaitingPanel.h"
#include "core/ui/widgets/PulsingBadge.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

/// The badge of a case that the player has not entered yet.
class UIElement_NewCaseTip final : public PulsingBadge {};

/// A case's tile on the home screen, and the way into that case.
class UIElement_CaseItem final : public BaseUIElement {
 public:
  /// How far the player is with the case.
  struct Progress {
    int ownedStar = 0;
    bool isUnlock = false;
    bool newCase = false;
    bool isCasePassed = false;
  };
  using OnLoaded = std::function<void(Ref<CaseConfig>)>;

  Ref<Label> tvCaseName;
  Ref<Button> btItem;
  Ref<Image> ivBg;
  Ref<Image> ivBlurBg;
  Ref<Label> tvStar;
  Ref<Node> starContent;
  Ref<Image> ivLock;
  Ref<Image> ivCasePassed;
  Ref<UIElement_NewCaseTip> uiElementNewCaseTip;
  /// Loads a case; given by the list.
  std::function<void(CaseName, OnLoaded)> creatAndSetCaseItem;

  void Init(CaseList::Icon icon, int index, int totalStar, Progress progress);
  const CaseList::Icon& icon() const { return _icon; }
  bool IsButtonNull() const { return !btItem; }

  /// Absent unless this is the case that is loaded.
  const Ref<CaseConfig>& caseConfig() const { return _caseConfig; }
  void InitCaseConfig(Ref<CaseConfig> config, int levelCount);
  void UnlodeCaseConfig() { _caseConfig = nullptr; }

  /// Shows the new progress, after an animation when the case has just been solved or opened.
  void UpdateData(Progress progress);
  void UpdateElement() override;

  void ClickCase();
  /// Opens the case's hub, loading the case if need be. `isSwitcherIn` says that the cover is closed already.
  void PushCaseHome(bool isGuid, bool isSwitcherIn, bool inCaseByHand);
  /// Fetches the voices of the next few cases in the background.
  void DownAudioFast();

 protected:
  void OnShow() override;

 private:
  void UpdateLocalization();
  Sequence PlayPassedAnim();
  Sequence PlayUnlockAnim();
  void FetchContent();
  void FetchVoice();
  void RepeatTap();

  CaseList::Icon _icon;
  int _index = 0;
  int _totalStar = 0;
  /// What the tile shows, and what it will once its animation is over.
  Progress _shown;
  Progress _latest;
  Sequence _animation;
  Ref<CaseConfig> _caseConfig;
  WaitingPanel _waitingPanel;

  FIELDS(BaseUIElement, tvCaseName, btItem, ivBg, ivBlurBg, tvStar, starContent, ivLock, ivCasePassed,
         uiElementNewCaseTip)
};
