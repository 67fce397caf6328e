#pragma once

#include <string>
#include <string_view>

/// The name of every key that the game keeps in the store. A value is an int unless said otherwise.
namespace PrefsKeys {

inline constexpr const char* PlayerDiamond = "diamond";
inline constexpr const char* PlayerLightning = "lightning";
inline constexpr const char* PlayerLight = "light";

// A `DateTime` as text.
inline constexpr const char* FullLightningTime = "full_lightning_time";

// Longs of Unix milliseconds.
inline constexpr const char* FirstOpenTime = "first_open_time";
inline constexpr const char* TodayTime = "today_time";

// The ids of the levels passed at least once.
inline constexpr const char* PassLevel = "pass_level";

// A string; empty means the default name.
inline constexpr const char* PlayerName = "player_name";

inline constexpr const char* Privacy = "privacy";

// Revenue in micro-units: a long for the running total, an int for the day, a list of thresholds reported.
inline constexpr const char* TotalAdRevenue_48 = "total_ad_revenue_48";
inline constexpr const char* TotalAdRevenue_day = "total_ad_revenue_24";
inline constexpr const char* TotalAdRevenue_day_list = "total_ad_revenue_24_list";

inline constexpr const char* TotalUserVideo = "total_user_video";
inline constexpr const char* NumberProgramStarts = "custom_splash_init";
inline constexpr const char* NumberPermissionStarts = "number_permission";
inline constexpr const char* Music = "music";
inline constexpr const char* Sound = "sound";

// The ids of the levels ever started, and of the cases entered by hand.
inline constexpr const char* StartLevel = "start_level";
inline constexpr const char* StartCase = "start_case";

// 1 once a tutorial is done, except for `DragTutorial`, which counts its showings down.
inline constexpr const char* LostTutorial = "lost_tutorial";
inline constexpr const char* TimeTutorial = "time_tutorial";
inline constexpr const char* DragTutorial = "drag_tutorial";
inline constexpr const char* CaseNavigationTutorial = "case_navigation_tutorial";
inline constexpr const char* HomeSuspectsTutorial = "home_suspects_tutorial";
inline constexpr const char* HomeSuspectsPrisonerTutorial = "home_suspects_prisoner_tutorial";
inline constexpr const char* HomeAnalyzableTutorial = "home_analyzable_tutorial";
inline constexpr const char* TurnThingsTutorial = "turn_things_tutorial";
inline constexpr const char* TimeThingsTutorial = "time_things_tutorial";
inline constexpr const char* PassLevelTutorial = "pass_level_tutorial";

/// What a key that holds a moment as text holds while there is none.
inline constexpr const char* kNoMoment = "-1";

// By level.
inline std::string LevelStar(const std::string& levelId) { return "star_" + levelId; }
inline std::string LevelScore(const std::string& levelId) { return "score_" + levelId; }
inline std::string LevelUnlock(const std::string& levelId) { return "level_unlock_" + levelId; }

// By case: lists of ids.
inline std::string CaseDialogueReady(const std::string& caseId) { return "dialogue_ready_" + caseId; }
inline std::string CaseDialogueComplete(const std::string& caseId) { return "dialogue_complete_" + caseId; }
inline std::string CaseClueOwned(const std::string& caseId) { return "clue_owned_" + caseId; }
inline std::string CaseSpecialFeaturesOwned(const std::string& caseId) {
  return "special_features_owned_" + caseId;
}
inline std::string CaseClueUnlock(const std::string& caseId) { return "clue_unlock_" + caseId; }
inline std::string SuspectsClueChat(const std::string& caseId) { return "suspects_clue_chat_" + caseId; }
inline std::string SuspectsClueArrest(const std::string& caseId) { return "suspects_clue_arrest_" + caseId; }
inline std::string CaseNavigationCache(const std::string& caseId) {
  return "case_navigation_cache_" + caseId;
}

// By case: numbers.
inline std::string CaseStarOwned(const std::string& caseId) { return "star_owned_" + caseId; }
inline std::string CaseStarConsumable(const std::string& caseId) { return "star_consumable_" + caseId; }
inline std::string CaseStarCount(const std::string& caseId) { return "star_count_" + caseId; }
inline std::string CaseArrestAllPrisoner(const std::string& caseId) {
  return "case_arrest_all_prisoner_" + caseId;
}
inline std::string CaseSteps(int caseId) { return "case_steps_" + std::to_string(caseId); }

/// A `DateTime` as text.
std::string CaseAnalyzeClueCompleteTime(std::string_view caseId, std::string_view clueId);
std::string CaseAnalyzeClueAccelerateMultiple(std::string_view caseId, std::string_view clueId);
/// 1 once a once-only analytics event has been sent.
inline std::string FirstBuriedPointKey(const std::string& id) { return "first_key_" + id; }

/// "_zh" or "_en", which also end the names of voice packs; empty for anything but a language's name.
std::string LanguageAssetName(std::string_view language);
/// 1 once the player has chosen a language. Its callers pass a suffix, so all languages share one flag.
std::string LanguageAudioDownload(std::string_view languageName);

}  // namespace PrefsKeys
