/*
 * Turns each occasion into a call on `AudioManager`. Frequent effects use the clips it already
 * holds, some others give a path that is loaded at the time of the call, and voice lines are
 * looked up in a bundle chosen by case and language.
 */
#include "core/audio/FeedbackHelper.h"

#include "cases/content/CaseName.h"
#include "cases/content/SuspectsClue.h"
#include "core/GlobalConstant.h"
#include "core/PrefsKeys.h"
#include "core/audio/AudioManager.h"
#include "platform/assets/Localization.h"
#include "services/packs/OnDemandAssetManager.h"

namespace FeedbackHelper {
namespace {

AudioManager& Player() { return *AudioManager::Instance(); }

}  // namespace

void CloseDoor() { Player().PlaySound(Player().CloseDoor); }
void ClickSuccess() { Player().PlaySound(Player().ClickSuccess); }
void ClickError() { Player().PlaySound(Player().ClickError); }
void GameComplete() { Player().PlaySound(Player().GameComplete); }
void Scan() { Player().PlaySound(Player().Scan); }
void UseLightning() { Player().PlaySound(Player().UseLightning); }
void TimeUp() { Player().PlaySound(Player().TimeUp); }
void ShowDialog() { Player().PlaySound(Player().ShowDialog); }
// Goes to the second source, so a score change does not cut off the effect or voice line playing
// on the first.
void ScoreChange() { Player().PlaySound2(Player().ScoreChange); }
void ArrestSuccess() { Player().PlaySound("Audio/arrest_success"); }
void CaseComplete() { Player().PlaySound("Audio/case_complete"); }
void DiscoveryClue() { Player().PlaySound("Audio/discovery_clue"); }

// A gender other than these two plays nothing.
void ArrestFailure(Gender gender) {
  if (gender == Gender::Female) Player().PlaySound("Audio/arrest_failure_female");
  if (gender == Gender::Male) Player().PlaySound("Audio/arrest_failure_male");
}

void PlayDialogue(CaseName caseName, std::string_view dialogueIndex, int talkIndex) {
  const std::string& language = app().localization().language();
  const std::string name = EnumName(caseName);
  // Cases numbered below `NeedAudioCaseId` find their voices in the case's own bundle; from that
  // number on, the bundle depends on the language too.
  const std::string bundle = CaseNumber(caseName) < GlobalConstant::NeedAudioCaseId
                                 ? "case_" + name
                                 : OnDemandAssetManager::GetAudioAbName(language, name);
  const std::string suffix = PrefsKeys::LanguageAssetName(language);
  const std::string folder = suffix.empty() ? "" : "audio" + suffix;
  // For dialogue "3" and step 1 the path ends in "3/1.mp3".
  Player().PlaySound(bundle, fmt::format("Assets/Case/{}/Dialogue/Audio/{}/{}/{}.mp3", name, folder,
                                         dialogueIndex, talkIndex));
}

}  // namespace FeedbackHelper
