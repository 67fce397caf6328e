#pragma once

#include <string>

#include "platform/base/EnumNames.h"

/// A case's identity. Ids and stored keys use its number, which is also its place in the home list; bundles
/// and packs use its name in lower case.
enum class CaseName {
  Test = -1,
  XiaoShiDeTa,
  DuJiaoXi,
  XueSePianChang,
  YuJiaZhiZui,
  GuiYiRenOu,
  JueWangSpaGuan,
  JiaoXiaYuanHun,
  JuXingYunLuo,
  RanXue,
  ZhongXie,
  ZhenShiZhiYan,
  YiYuanJingHun
};
ENUM_NAMES(CaseName, Test, XiaoShiDeTa, DuJiaoXi, XueSePianChang, YuJiaZhiZui, GuiYiRenOu, JueWangSpaGuan,
           JiaoXiaYuanHun, JuXingYunLuo, RanXue, ZhongXie, ZhenShiZhiYan, YiYuanJingHun)

constexpr int CaseNumber(CaseName name) { return static_cast<int>(name); }
/// "case_3" for case 3.
inline std::string CaseId(CaseName name) { return "case_" + std::to_string(CaseNumber(name)); }
