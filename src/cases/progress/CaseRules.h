#pragma once

#include <string>

class CaseConfig;
class LevelConfig;
class CollectionInfo;

/// The rules of progress that several screens must agree on.
namespace CaseRules {

/// Whether the level at a position of the open case's list may be played.
bool IsLevelUnlocked(int index, const LevelConfig& level);
/// Whether an object of a crime scene carries a clue that can be found now.
bool IsClueAvailable(const CollectionInfo& object);
/// Whether a level has such an object.
bool HasAvailableClue(const LevelConfig& level);

// These hold for any case, open or not.
bool IsMarkedSolved(const std::string& caseId);
/// Marked so, or with every culprit arrested.
bool IsSolved(const CaseConfig& config);

}  // namespace CaseRules
