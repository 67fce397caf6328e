#include "platform/assets/Assets.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/scene/App.h"
#include "platform/scene/Scene.h"

Assets::Assets(std::unique_ptr<Bundle> resources) { Add(std::move(resources)); }

Bundle& Assets::Add(std::unique_ptr<Bundle> bundle) { return *_bundles.emplace_back(std::move(bundle)); }

void Assets::Unload(Bundle& bundle, bool destroyAssets) {
  const auto found =
      std::ranges::find(_bundles.begin() + 1, _bundles.end(), &bundle, &std::unique_ptr<Bundle>::get);
  if (found == _bundles.end()) return;
  if (!destroyAssets) _retired.push_back(std::move(*found));
  _bundles.erase(found);
  app().scene().Invalidate();
  // A bundle leaves holes all over the heap, which the allocator would otherwise keep for the run.
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}
