#pragma once

#include <map>
#include <optional>

#include "bake/Project.h"
#include "bake/cases/Case.h"
#include "bake/scenes/Illustration.h"
#include "bake/scenes/Portraits.h"
#include "bake/scenes/Scene.h"

namespace bake {

/// A picture for English and, where that differs, one for Chinese.
struct LocalizedIllustration {
  Illustration english;
  std::optional<Illustration> chinese;
};

/// Finds what a case's names for rooms and pictures mean, among its own drawings and the shared ones. What
/// cannot be found is reported and comes back empty.
class CaseArt {
 public:
  CaseArt(const Case& drawn, Project& project, Portraits portraits);
  CaseArt(const CaseArt&) = delete;
  CaseArt& operator=(const CaseArt&) = delete;

  const Portraits& portraits() const { return _portraits; }

  bool HasRoom(const std::string& name) const { return !RoomPath(name).empty(); }
  /// A room with its own props.
  const Scene* FindRoom(const Name& name);
  /// A room with other props than its own.
  Scene Furnish(const Room& room, const std::vector<Placement>& placements);

  bool HasPictureFile(const std::string& name) const;
  std::optional<LocalizedIllustration> FindPicture(const Name& name);

  /// The names of the rooms and pictures that have been found so far.
  std::vector<std::string> RoomsUsed() const;
  std::vector<std::string> PicturesUsed() const;

 private:
  std::string PictureStem(const std::string& name) const { return _case.id.Folder() + "/pictures/" + name; }
  std::string RoomPath(const std::string& name) const;
  std::optional<LocalizedIllustration> LoadPicture(const Name& name);
  std::optional<Illustration> LoadFile(const std::string& file) const;
  std::optional<Svg> Generate(const Name& name) const;

  const Case& _case;
  Project& _project;
  SvgLibrary _library;
  PropLibrary _props;
  Portraits _portraits;
  std::map<std::string, Room> _rooms;
  std::map<std::string, std::optional<Scene>> _scenes;
  std::map<std::string, LocalizedIllustration> _pictures;
};

}  // namespace bake
