#pragma once

#include <string>
#include <typeinfo>

/// A type's name as the source writes it, for error messages.
std::string TypeName(const std::type_info& type);
