/*
 * Cuts names one by one from the front of a comma-separated list, dropping the spaces before each.
 */
#include "platform/base/EnumNames.h"

std::string_view TakeName(std::string_view& names) {
  const std::size_t comma = names.find(',');
  const std::string_view name = names.substr(0, comma);
  names.remove_prefix(comma == names.npos ? names.size() : comma + 1);
  return name.substr(name.find_first_not_of(' '));
}
