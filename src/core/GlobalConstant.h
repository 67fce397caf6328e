#pragma once

/// The numbers and resource paths that several parts of the game share.
namespace GlobalConstant {

/// The setting "testMode": turns on the test log and the debug panel, and turns off the version gate.
bool TEST_MODE();
/// True while the hidden-object tutorial level runs.
bool& CurrentIsTutorial();

inline constexpr int DefLightning = 180;
/// Where regeneration stops; grants may go above it.
inline constexpr int MaxLightning = 200;
/// Seconds per lightning on the clock that credits time spent away.
inline constexpr int LightningTimeUnit = 120;
inline constexpr int AdRewardedLightning = 40;
inline constexpr int LevelLightning = 20;
/// Seconds that a video adds when time is up.
inline constexpr int AdOverTime = 30;
/// Points for each second left.
inline constexpr int TimeScore = 20;
/// The first case whose voices come in a downloaded pack.
inline constexpr int NeedAudioCaseId = 3;

inline constexpr float QuickClickErrorTime = 3;
inline constexpr int QuickClickErrorCount = 6;
/// Seconds per character.
inline constexpr float DialogueTextDurationUnit = 0.1f;
inline constexpr int TurnThingsOtherItemCount = 50;
inline constexpr float SplicingFragmentsSqrMagnitude = 1600;

inline constexpr const char* LostTutorialCollectionId = "2";
inline constexpr const char* StayTutorialCollectionId = "3";
inline constexpr const char* ZoomTutorialCollectionId = "13";

// The panel stack.
inline constexpr const char* UI_PANEL_CONFIG_DIR = "UIPanel/Config";
inline constexpr const char* PANEL_SWITCHER = "UIPanel/PanelSwitcher";
inline constexpr const char* TOAST = "Prefabs/Toast";

// What the game panel shows for each kind of game.
inline constexpr const char* LEVEL_GAME_LOST = "UIPanel/Panel/Element/Game/LevelGame/Lost/GameContent_Lost";
inline constexpr const char* LEVEL_GAME_FIND_DIFFERENCE =
    "UIPanel/Panel/Element/Game/LevelGame/FindDifference/GameContent_FindDifference";
inline constexpr const char* LEVEL_GAME_JIGSAW =
    "UIPanel/Panel/Element/Game/LevelGame/Jigsaw/GameContent_Jigsaw";
inline constexpr const char* MINI_GAME_TURN_THINGS =
    "UIPanel/Panel/Element/Game/MiniGame/TurnThings/GameContent_TurnThings";
inline constexpr const char* MINI_GAME_CRACK_PASSWORD =
    "UIPanel/Panel/Element/Game/MiniGame/CrackPassword/GameContent_CrackPassword";
inline constexpr const char* MINI_GAME_SPLICING_FRAGMENTS =
    "UIPanel/Panel/Element/Game/MiniGame/SplicingFragments/GameContent_SplicingFragments";
inline constexpr const char* MINI_GAME_LOOKING_SAME =
    "UIPanel/Panel/Element/Game/MiniGame/LookingSame/GameContent_LookingSame";
inline constexpr const char* MINI_GAME_FOLLOW_TIPS_FIND_CLUE =
    "UIPanel/Panel/Element/Game/MiniGame/FollowTipsFindClue/GameContent_FollowTipsFindClue";
inline constexpr const char* MINI_GAME_EMPTY = "UIPanel/Panel/Element/Game/MiniGame/Empty/GameContent_Empty";

// Effects within the games.
inline constexpr const char* JIGSAW_ITEM_BORDER = "Prefabs/JigsawItemBorder";
inline constexpr const char* JIGSAW_ITEM_BLACK_BG = "Prefabs/JigsawItemBlackBg";
inline constexpr const char* TIP_CLICK_ERROR = "Prefabs/ClickErrorTip";
inline constexpr const char* TIP_CLICK_SUCCESS_BG = "Prefabs/ClickSuccessTipBg";
inline constexpr const char* TIP_ADD_SCORE = "Prefabs/AddScoreTip";
inline constexpr const char* TIP_QUICK_CLICK_ERROR = "Prefabs/QuickClickErrorTip";
inline constexpr const char* SCANNING = "Prefabs/Scanning";
inline constexpr const char* TIP_TEXT = "Prefabs/TextTip";
inline constexpr const char* TIP_ITEM_BG = "Prefabs/TipItemBg";
inline constexpr const char* TIP_TRAIL = "Prefabs/TipTrail";

// Resources being earned and spent.
inline constexpr const char* TOP_LIGHTNING_MOVE_ANIM = "Prefabs/TopLightningMoveAnim";
inline constexpr const char* TOP_STAR_MOVE_ANIM = "Prefabs/TopStarMoveAnim";
inline constexpr const char* TIP_USE_LIGHTNING = "Prefabs/UseLightningTip";
inline constexpr const char* TIP_USE_STAR = "Prefabs/UseStarTip";
inline constexpr const char* LIGHTNING_UNFOLD_MOVE_ANIM = "Prefabs/LightningUnfoldMoveAnim";

// Tutorial overlays.
inline constexpr const char* LOST_TUTORIAL = "UIPanel/Panel/Element/Game/LevelGame/Lost/LostTutorial";
inline constexpr const char* ZOOM_TUTORIAL = "UIPanel/Panel/Element/Game/LevelGame/Lost/ZoomTutorial";
inline constexpr const char* DRAG_TUTORIAL = "UIPanel/Panel/Element/Game/LevelGame/Lost/DragTutorial";
inline constexpr const char* TIME_TUTORIAL = "UIPanel/Panel/Element/Game/LevelGame/Lost/TimeTutorial";
inline constexpr const char* TIP_TUTORIAL = "UIPanel/Panel/Element/Game/LevelGame/Lost/TipTutorial";
inline constexpr const char* CASE_NAVIGATION_TUTORIAL =
    "UIPanel/Panel/Element/CaseHome/CaseNavigationTutorial";
inline constexpr const char* TURN_THINGS_TUTORIAL =
    "UIPanel/Panel/Element/Game/MiniGame/TurnThings/TurnThingsTutorial";
inline constexpr const char* POINT_THINGS_TUTORIAL =
    "UIPanel/Panel/Element/Game/MiniGame/TurnThings/PointThingsTutorial";
inline constexpr const char* HOME_ANALYZABLE_TUTORIAL =
    "UIPanel/Panel/Element/CaseHome/Analyze/AnalyzableTutorial";
inline constexpr const char* HOME_SUSPECTS_TUTORIAL =
    "UIPanel/Panel/Element/CaseHome/Suspects/SuspectsTutorial";
inline constexpr const char* HOME_SUSPECTS_PRISONER_TUTORIAL =
    "UIPanel/Panel/Element/CaseHome/Suspects/PrisonerTutorial";
inline constexpr const char* PASS_LEVEL_TUTORIAL = "UIPanel/Panel/Element/CaseHome/PassLevelTutorial";

}  // namespace GlobalConstant
