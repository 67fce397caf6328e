#pragma once

#include "cases/content/CaseName.h"
#include "cases/home/WaitingPanel.h"

/// Takes the player from a solved case's guide to the next case. When that case's packs are not all on the
/// device it sees to them instead, and the player asks again.
class NextCaseOpener final : public BaseBehaviour {
 public:
  void OpenCaseAfter(int caseNumber);

 private:
  /// Whether a pack is missing, in which case the player is now waiting for it.
  bool AwaitPacks(CaseName next);
  void DownloadVoices(CaseName next, const std::string& voicePack, int retryCount);
  void Enter(CaseName next);

  WaitingPanel _waitingPanel;
};
