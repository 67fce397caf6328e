#pragma once

#include <map>
#include <memory>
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
  /// Writes all of the changes or, throwing, none of them. The store calls it from a thread of its own, one
  /// call at a time.
  virtual void Write(const Changes& changes) = 0;
};

/// The player's progress and settings. A value of another type than the one asked for reads as absent.
/// What is read is always what was last set; the file is written on a thread of the store's own, so that a
/// frame never waits for the disk.
class Store {
 public:
  explicit Store(StoreFile& file);
  /// Writes what was committed before it ends. What was set and never committed is dropped.
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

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
  /// Hands what `Save` asked for to the writer, which writes it in one transaction and returns at once. A
  /// write that fails is logged, kept, and tried again together with what is committed after it.
  void Commit();
  /// Commits, and waits until everything committed is on the file, trying a failed write once more at once.
  /// Whether it all is.
  bool Flush();

  const StoreFile::Values& values() const { return _values; }

 private:
  void Set(std::string_view key, StoredValue value);
  template <class T>
  T Get(std::string_view key, T fallback) const;

  class Writer;

  StoreFile::Values _values;
  StoreFile::Changes _changes;
  bool _saveAsked = false;
  std::unique_ptr<Writer> _writer;
};
