/*
 * Reads the shipped settings and lays the user's over them, the shipped values deciding what kind
 * of value may replace them. Load takes both files through Read, then merges them with Override.
 * Errors travel as DataError, and NamingFile adds the file they came from.
 */
#include "host/storage/Settings.h"

#include "host/storage/FolderPackage.h"

namespace Settings {
namespace {

// A null default takes anything. An integer default takes only an integer, so 0.5 can't replace 2.
bool CanReplace(const Json& value, const Json& standard) {
  return standard.isNull() ||
         (standard.isInteger() ? value.isInteger() : standard.isNumber() && value.isNumber()) ||
         (standard.isBool() && value.isBool()) || (standard.isString() && value.isString()) ||
         (standard.isArray() && value.isArray()) || (standard.isObject() && value.isObject());
}

template <class Reader>
Json NamingFile(const std::filesystem::path& file, Reader read) {
  try {
    return read();
  } catch (const DataError& error) {
    throw DataError("Can't use the settings in " + file.string() + ": " + error.what());
  }
}

}  // namespace

Json Read(const std::filesystem::path& file) {
  return NamingFile(file, [&] {
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) throw DataError("the file can't be read");
    return Json(Json::Parse(*text).AsObject());
  });
}

// Goes down into objects but replaces arrays whole: {"a": {"b": 1, "c": 2}} overridden by {"a":
// {"b": 3}} keeps c at 2. Null overrides leave the defaults as they are only at the top; further
// down, null can't replace an object.
Json Override(Json defaults, const Json& overrides) {
  if (overrides.isNull()) return defaults;
  for (const auto& [key, value] : overrides.AsObject()) {
    const Json& standard = defaults[key];
    if (!CanReplace(value, standard)) throw DataError(key + " should be a value like " + standard.Dump());
    defaults.Set(key, standard.isObject() ? Override(standard, value) : value);
  }
  return defaults;
}

Json Load(const std::filesystem::path& shipped, const std::filesystem::path& users) {
  const Json defaults = Read(shipped);
  // With an error code, a path that can't be looked up counts as absent instead of throwing.
  if (std::error_code unreachable; !std::filesystem::exists(users, unreachable)) return defaults;
  const Json overrides = Read(users);
  // Only the merge is wrapped, as Read has already named the file in its own errors.
  return NamingFile(users, [&] { return Override(defaults, overrides); });
}

}  // namespace Settings
