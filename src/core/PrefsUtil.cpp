/*
 * Stores lists, longs and optional moments as text, and reads them back. The list editors read the
 * whole list, change it and write it again, and writes end with a `Save` of the store.
 */
#include "core/PrefsUtil.h"

#include <algorithm>

#include "core/PrefsKeys.h"
#include "platform/base/Strings.h"
#include "platform/device/Store.h"
#include "platform/scene/App.h"

namespace PrefsUtil {
namespace {

void SaveString(std::string_view key, std::string value) {
  app().store().SetString(key, std::move(value));
  app().store().Save();
}

}  // namespace

void SetInt(std::string_view key, int value) {
  app().store().SetInt(key, value);
  app().store().Save();
}

void SetStringList(std::string_view key, const std::vector<std::string>& list) {
  SaveString(key, Strings::Join(list, ","));
}

std::vector<std::string> GetStringList(std::string_view key) {
  auto list = Strings::Split(app().store().GetString(key), ',');
  // Drops empty entries, so a key with no text reads as an empty list and not as a list of one
  // empty id.
  std::erase(list, "");
  return list;
}

bool HasStringListValue(std::string_view key, std::string_view value) {
  return std::ranges::count(GetStringList(key), value) > 0;
}

void AddStringListValue(std::string_view key, std::string value) {
  auto list = GetStringList(key);
  // Keeps the list free of duplicates and spares a save when nothing would change.
  if (std::ranges::count(list, value) > 0) return;
  list.push_back(std::move(value));
  SetStringList(key, list);
}

void RemoveStringListValue(std::string_view key, std::string_view value) {
  auto list = GetStringList(key);
  // Only the first match goes, which is enough for lists built by `AddStringListValue`. The list
  // is written back even when nothing matched.
  if (const auto found = std::ranges::find(list, value); found != list.end()) list.erase(found);
  SetStringList(key, list);
}

std::int64_t GetLong(std::string_view key, std::int64_t defValue) {
  // A missing key or text that isn't a number gives `defValue`.
  return Strings::ParseInteger(app().store().GetString(key)).value_or(defValue);
}

void SetLong(std::string_view key, std::int64_t value) { SaveString(key, std::to_string(value)); }

// Tells two cases apart: a missing key or the "-1" marker means there is no moment, while other
// unreadable text counts as a moment long past.
std::optional<DateTime> GetMoment(std::string_view key) {
  const std::string text = app().store().GetString(key, PrefsKeys::kNoMoment);
  if (text == PrefsKeys::kNoMoment) return std::nullopt;
  return DateTime::Parse(text).value_or(DateTime::Earliest());
}

void SetMoment(std::string_view key, std::optional<DateTime> moment) {
  SaveString(key, moment ? moment->ToString() : PrefsKeys::kNoMoment);
}

}  // namespace PrefsUtil
