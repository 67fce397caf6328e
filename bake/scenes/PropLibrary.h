#pragma once

#include <map>
#include <optional>
#include <string>

#include "bake/art/SvgLibrary.h"
#include "bake/scenes/Silhouette.h"
#include "bake/text/Text.h"

namespace bake {

/// A named thing that can stand in a room.
struct Prop {
  std::string id;
  Text name;
  /// The side of its box in room units.
  double size = 0;
  /// The prop alone, with room for what overhangs its box.
  Svg drawing;
  Silhouette silhouette;
};

/// The props among a library's drawings, each measured when it is first used.
class PropLibrary {
 public:
  PropLibrary(const SvgLibrary& art, JobRunner& jobs, Diagnostics& diagnostics)
      : _art(art), _jobs(jobs), _diagnostics(diagnostics) {}

  bool Has(const std::string& id) const;
  /// Null, after a report, when there is no such prop or it is faulty.
  const Prop* Find(const std::string& id, const Location& where);

 private:
  std::optional<Prop> Load(const SvgElement& element) const;

  const SvgLibrary& _art;
  JobRunner& _jobs;
  Diagnostics& _diagnostics;
  std::map<std::string, std::optional<Prop>> _props;
};

}  // namespace bake
