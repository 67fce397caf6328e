#pragma once

#include <map>
#include <string>

/// Contents by entry name.
using ZipEntries = std::map<std::string, std::string>;

/// The bytes of a zip file, which is what a bundle is.
std::string MakeZip(const ZipEntries& entries);
