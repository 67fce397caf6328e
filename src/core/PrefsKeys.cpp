/*
 * Builds the store keys that depend on a case, a clue or a language. Changing a format orphans the
 * values already saved under it.
 */
#include "core/PrefsKeys.h"

#include <fmt/core.h>

#include "platform/assets/Localization.h"

namespace PrefsKeys {

std::string CaseAnalyzeClueCompleteTime(std::string_view caseId, std::string_view clueId) {
  return fmt::format("analyze_clue_complete_time_{}_{}", caseId, clueId);
}

std::string CaseAnalyzeClueAccelerateMultiple(std::string_view caseId, std::string_view clueId) {
  return fmt::format("analyze_clue_accelerate_total_{}_{}", caseId, clueId);
}

std::string LanguageAssetName(std::string_view language) {
  if (Language::IsChinese(language)) return "_zh";
  return language == Language::kEnglish ? "_en" : "";
}

// A suffix such as "_en" is no language name, so it adds nothing and the key is plain
// "all_download".
std::string LanguageAudioDownload(std::string_view languageName) {
  return "all_download" + LanguageAssetName(languageName);
}

}  // namespace PrefsKeys
