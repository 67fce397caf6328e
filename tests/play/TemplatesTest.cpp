#include <gmock/gmock.h>

#include "core/ui/UIPanelConfig.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Template.h"
#include "rig/Rig.h"

namespace {

// The baker does not know the game's classes, so this is where a wrong component, field or node name shows.
TEST(TemplatesTest, EveryResourceLoadsAndEveryTemplateBuilds) {
  Rig rig;
  rig.Launch();
  Node& workbench = rig.root().AddChild("workbench");
  workbench.SetActive(false);
  Bundle& resources = app().assets().resources();
  for (const std::string& path : resources.List("")) {
    SCOPED_TRACE(path);
    const auto asset = resources.Load<Asset>(path);
    EXPECT_TRUE(asset);
    // A piece of the kit may lean on the template that uses it, and there is one first scene already.
    if (const auto tree = asset.As<Template>();
        tree && !path.starts_with("Kit/") && !path.starts_with("Scene/")) {
      try {
        tree->Instantiate(workbench);
      } catch (const DataError& error) {
        ADD_FAILURE() << error.what();
      }
    }
  }
  EXPECT_THAT(rig.Errors(), testing::IsEmpty());
}

}  // namespace
