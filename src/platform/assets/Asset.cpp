/*
 * Copies a config by making another object of its actual type and filling in the declared fields.
 */
#include "platform/assets/Asset.h"

namespace {

/// Leaves every reference as it is.
struct SameReferences final : Resolver {
  Object& FindAsset(const Json&) override { throw std::logic_error("a copy loads nothing"); }
};

}  // namespace

std::unique_ptr<Config> Config::CopyConfig() {
  std::unique_ptr<Config> copy(static_cast<Config*>(Types::MakeAnother(*this).release()));
  SameReferences references;
  Fields::Of(*copy).CopyFrom(Fields::Of(*this), references);
  copy->SetAssetName(assetName());
  // Comes last, so that it finds the fields and name set.
  copy->OnLoaded();
  return copy;
}
