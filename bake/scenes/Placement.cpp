/*
 * Reads placements from YAML lists in two steps: ReadPose checks the list's length and reads the
 * pose, then Read limits the option names and adds the decor flag.
 */
#include "bake/scenes/Placement.h"

namespace bake {

Placement Placement::Read(const Yaml& yaml) {
  Placement placement = ReadPose(yaml);
  Options(yaml).AllowKeys({"scale", "rotate", "flip", "decor"});
  placement.decor = Options(yaml)["decor"].Bool();
  return placement;
}

Placement Placement::ReadPose(const Yaml& yaml) {
  // After the report the caller still gets a placement, with no prop name but with its location.
  if (!yaml.IsList() || yaml.Size() < 3 || yaml.Size() > 4) {
    yaml.Error("expected [name, x, y] or [name, x, y, {options}]");
    return {.where = yaml.Where()};
  }
  const Yaml options = Options(yaml);
  return {.prop = yaml[0].String(),
          .foot = {yaml[1].Number(), yaml[2].Number()},
          .scale = options["scale"].NumberIn(0.1, 8, 1),
          .rotate = options["rotate"].NumberIn(-360, 360, 0),
          .flip = options["flip"].Bool(),
          .where = yaml.Where()};
}

Yaml Placement::Options(const Yaml& yaml) { return yaml.IsList() && yaml.Size() == 4 ? yaml[3] : Yaml(); }

}  // namespace bake
