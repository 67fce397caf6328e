/*
 * Ties a case's number to its name and level count through one table.
 */
#include "bake/cases/CaseId.h"

#include <array>
#include <cctype>

namespace bake {
namespace {

struct Entry {
  std::string_view member;
  int levels;
};

// The position is the case's number, so order matters: IsShipped takes the first three entries as
// the ones in the package.
constexpr std::array<Entry, CaseId::kCount> kCases{{
    {"XiaoShiDeTa", 3},
    {"DuJiaoXi", 2},
    {"XueSePianChang", 3},
    {"YuJiaZhiZui", 5},
    {"GuiYiRenOu", 6},
    {"JueWangSpaGuan", 6},
    {"JiaoXiaYuanHun", 6},
    {"JuXingYunLuo", 6},
    {"RanXue", 6},
    {"ZhongXie", 6},
    {"ZhenShiZhiYan", 6},
    {"YiYuanJingHun", 6},
}};

}  // namespace

std::optional<CaseId> CaseId::FromFolderName(std::string_view name) {
  for (int number = 0; number < kCount; ++number) {
    // Names are compared in lower case: "ranxue" is found, "RanXue" is not.
    if (CaseId{number}.Name() == name) return CaseId{number};
  }
  return std::nullopt;
}

std::string CaseId::Member() const { return std::string(kCases.at(number).member); }

std::string CaseId::Name() const {
  std::string name = Member();
  for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
  return name;
}

int CaseId::LevelCount() const { return kCases.at(number).levels; }

}  // namespace bake
