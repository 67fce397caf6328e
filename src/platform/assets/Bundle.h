#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"

class Archive;

/// Assets under their paths, each loaded at first use and kept until the bundle goes.
class Bundle final : public Object, public Resolver {
 public:
  using Translations = std::map<std::string, std::string, std::less<>>;

  /// Throws `DataError` when the bytes are no bundle. Any thread may make one.
  Bundle(std::string name, std::string bytes);
  ~Bundle() override;

  const std::string& name() const { return _name; }

  /// Absent when there is no asset of this type at the path; a broken one is logged as well.
  /// A sound's path may end in ".mp3".
  template <class T>
  Ref<T> Load(std::string_view path) {
    return dynamic_cast<T*>(TryLoad(path));
  }
  /// The paths of the templates and configurations under a folder.
  std::vector<std::string> List(std::string_view folder) const;
  /// One of its JSON files as it stands, such as "manifest.json". Throws `DataError`.
  Json ReadJson(const std::string& file) const;
  /// Its texts in a language.
  const Translations& Texts(const std::string& language);

  /// What a template or configuration of this bundle refers to: its own asset, else a resource.
  Object& FindAsset(const Json& reference) override;

 private:
  Asset* TryLoad(std::string_view path);
  Asset* LoadAsset(const std::string& path);
  std::unique_ptr<Asset> ReadMedia(const std::string& path);
  Asset& ReadConfig(const std::string& path, const Json& data);
  Asset& Keep(const std::string& path, std::unique_ptr<Asset> asset);

  std::string _name;
  std::shared_ptr<const Archive> _archive;
  std::map<std::string, Json, std::less<>> _sprites;
  std::map<std::string, std::unique_ptr<Asset>, std::less<>> _assets;
  /// The configurations that the load under way has made so far, by path.
  std::vector<std::string> _loading;
  int _inlineCount = 0;
  std::string _textsLanguage;
  Translations _texts;
};
