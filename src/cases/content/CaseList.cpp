/*
 * Hands out copies of case configurations loaded from bundles, and owns them in a list.
 */
#include "cases/content/CaseList.h"

#include "platform/base/Log.h"
#include "tools/bundles/ABManager.h"

REGISTER_TYPE(CaseList);
DEFINE_FIELDS(CaseList, Config, caseNameList, iconList)

Ref<CaseConfig> CaseList::GetItem(const std::string& caseName, bool& isAb) {
  Log::Info("[Case] GetItem:" + caseName);
  const Ref<Bundle> bundle = Sablecrest::ABManager::Inst().GetAssetBundle("case_" + caseName);
  // Set before the load, so it can be true even when null is returned.
  isAb = static_cast<bool>(bundle);
  const Ref<CaseConfig> original = bundle ? bundle->Load<CaseConfig>(caseName) : nullptr;
  if (!original) return nullptr;

  // A copy whose clue list no longer resolves is dropped before the new one joins.
  std::erase_if(list, [](const auto& copy) { return !copy->clueList; });
  list.push_back(Copy(*original));
  Log::Info("[Case] Load " + caseName + " CaseConfig In AssetBundle");
  return list.back().get();
}
