#include "platform/device/Store.h"

#include "platform/base/Log.h"

Store::Store(StoreFile& file) : _file(file), _values(file.ReadAll()) {}

template <class T>
T Store::Get(std::string_view key, T fallback) const {
  const auto found = _values.find(key);
  const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int Store::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
float Store::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }
std::string Store::GetString(std::string_view key, std::string fallback) const {
  return Get(key, std::move(fallback));
}

void Store::Set(std::string_view key, StoredValue value) {
  const auto [entry, added] = _values.try_emplace(std::string(key), value);
  if (!added && entry->second == value) return;
  entry->second = value;
  _changes[entry->first] = std::move(value);
}

void Store::Delete(std::string_view key) {
  if (_values.erase(std::string(key))) _changes[std::string(key)] = std::nullopt;
}

void Store::DeleteAll() {
  for (const auto& [key, value] : _values) _changes[key] = std::nullopt;
  _values.clear();
}

void Store::Commit() {
  if (!_saveAsked) return;
  try {
    if (!_changes.empty()) _file.Write(_changes);
    _changes.clear();
    _saveAsked = _failing = false;
  } catch (const std::exception& error) {
    // A full disk fails on every frame; one line tells it.
    if (!_failing)
      Log::Error(std::string("Progress could not be saved, and will be tried again: ") + error.what());
    _failing = true;
  }
}
