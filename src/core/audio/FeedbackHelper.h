#pragma once

#include <string_view>

enum class CaseName;
enum class Gender;

/// The game's sounds, by the occasion they are played on.
namespace FeedbackHelper {

void CloseDoor();
/// These two occasions are silent.
inline void OpenDoor() {}
inline void ButtonClick() {}
void ClickSuccess();
void ClickError();
void GameComplete();
void Scan();
void UseLightning();
void TimeUp();
void ShowDialog();
void ScoreChange();
void ArrestFailure(Gender gender);
void ArrestSuccess();
void CaseComplete();
void DiscoveryClue();
/// A dialogue's voice line in the current language. `talkIndex` counts its steps from 1.
void PlayDialogue(CaseName caseName, std::string_view dialogueIndex, int talkIndex);

}  // namespace FeedbackHelper
