#pragma once

#include <string>

#include "cases/content/ClueConfig.h"
#include "platform/base/Signal.h"

class Node;

/// The steps that the cards of several pages take alike.
namespace CardActions {

/// Flies the stars to `button`, which fades, and then runs `paid`; or tells the player that they are short.
void PayStars(Owner owner, Node& button, int stars, Action paid);
/// Plays a dialogue again behind the cover. `closed` may be absent.
void Replay(Owner owner, Ref<DialogueConfig> dialogue, Action closed = {});

/// `type` is a `BuriedPointHelper::StepType`.
void ReportStep(const ClueConfig& clue, int type);
void ReportLook(const ClueConfig& clue);
/// Reports the "start" or the "end" of the work on a clue.
void ReportWork(const std::string& event, const ClueConfig& clue, std::string_view moment);
/// Stores under `key` that a tutorial has been shown, and reports its step.
void RecordTutorial(std::string_view key, CaseName caseName, const std::string& step);

}  // namespace CardActions
