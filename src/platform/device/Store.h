#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

using StoredValue = std::variant<int, float, std::string>;

/// Where the store's values are kept between runs.
class StoreFile {
 public:
  using Values = std::map<std::string, StoredValue, std::less<>>;
  /// A key without a value is deleted.
  using Changes = std::map<std::string, std::optional<StoredValue>>;

  virtual ~StoreFile() = default;

  virtual Values ReadAll() = 0;
  /// Writes all of the changes or, throwing, none of them.
  virtual void Write(const Changes& changes) = 0;
};

/// The player's progress and settings. A value of another type than the one asked for reads as absent.
class Store {
 public:
  explicit Store(StoreFile& file);

  bool Has(std::string_view key) const { return _values.contains(key); }
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string fallback = {}) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void Delete(std::string_view key);
  void DeleteAll();

  /// Asks for everything changed so far to be written when this frame ends.
  void Save() { _saveAsked = true; }
  /// Writes what `Save` asked for in one transaction. A failure is logged and tried again at the next call.
  void Commit();

  const StoreFile::Values& values() const { return _values; }

 private:
  void Set(std::string_view key, StoredValue value);
  template <class T>
  T Get(std::string_view key, T fallback) const;

  StoreFile& _file;
  StoreFile::Values _values;
  StoreFile::Changes _changes;
  bool _saveAsked = false;
  bool _failing = false;
};
