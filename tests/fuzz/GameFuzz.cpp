// Readers that need the whole game: the install referrer and the values that a previous run stored.

#include "core/PrefsKeys.h"
#include "fuzz/FuzzTarget.h"
#include "platform/base/Strings.h"
#include "rig/Rig.h"
#include "services/attribution/InstallReferrer.h"

FUZZ_TARGET(Referrer) {
  static Rig rig;
  if (!rig.running()) rig.Launch();
  Sablecrest::InstallReferrer::InstallReferrer::Listener().onComplete("", std::string(bytes));
  rig.Frame(2);
}

/// Each line is "key value": a progress key that a case reads, and the JSON or text stored under it.
FUZZ_TARGET(StoredValues) {
  Rig rig;
  for (const std::string& line : Strings::Split(std::string(bytes), '\n')) {
    const std::size_t space = line.find(' ');
    if (space == std::string::npos || space == 0) continue;
    const std::string value = line.substr(space + 1);
    try {
      rig.Set(line.substr(0, space), Json::Parse(value));
    } catch (const DataError&) {
      rig.Set(line.substr(0, space), Json(value));
    }
  }
  rig.Launch();
  rig.Wait(15);
  rig.Quit();
}
