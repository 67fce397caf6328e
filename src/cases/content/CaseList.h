#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cases/content/CaseConfig.h"

/// The home screen's list of cases.
class CaseList final : public Config {
 public:
  /// What a tile shows without loading its case.
  struct Icon {
    CaseName caseName = CaseName::XiaoShiDeTa;
    int levelListLength = 0;
    /// A text key.
    std::string title;
    Ref<Sprite> thumbnailImage;
    Ref<Sprite> blurThumbnailImage;

    std::string Id() const { return CaseId(caseName); }

    RECORD_FIELDS(caseName, levelListLength, title, thumbnailImage, blurThumbnailImage)
  };

  /// The `CaseName` member names, and their tiles, in list order.
  std::vector<std::string> caseNameList;
  std::vector<Icon> iconList;

  /// A fresh copy of a case's configuration, by the case's lower-case name. `isAb` tells whether its bundle
  /// is loaded. The copy lasts until the first call after that bundle has been unloaded.
  Ref<CaseConfig> GetItem(const std::string& caseName, bool& isAb);

  void Describe(Fields& fields) override;

 private:
  std::vector<std::unique_ptr<CaseConfig>> list;
};
