#pragma once

#include <memory>
#include <string>

#include "platform/assets/Fields.h"

/// Something loaded from a bundle, which owns it. Everyone else holds a `Ref`.
class Asset : public Described {
 public:
  /// The last segment of its path.
  const std::string& assetName() const { return _assetName; }
  void SetAssetName(std::string name) { _assetName = std::move(name); }

 private:
  std::string _assetName;
};

/// A plain text file.
class TextAsset final : public Asset {
 public:
  explicit TextAsset(std::string contents) : text(std::move(contents)) {}

  const std::string text;
};

/// A sound, still encoded.
class AudioClip final : public Asset {
 public:
  explicit AudioClip(std::string file) : bytes(std::make_shared<const std::string>(std::move(file))) {}

  /// Shared, so that a channel can play on after the clip's bundle is unloaded.
  const std::shared_ptr<const std::string> bytes;
};

/// Authored data. A subclass declares its `FIELDS` and has a `REGISTER_TYPE`.
class Config : public Asset {
 public:
  /// It has been loaded or copied, and so has everything it refers to. A `DataError` takes the load back.
  virtual void OnLoaded() {}

 protected:
  /// A copy of the declared fields; what they refer to is shared.
  std::unique_ptr<Config> CopyConfig();

  template <class T>
  friend std::unique_ptr<T> Copy(T& config);
};

template <class T>
std::unique_ptr<T> Copy(T& config) {
  return std::unique_ptr<T>(static_cast<T*>(config.CopyConfig().release()));
}
