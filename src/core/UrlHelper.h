#pragma once

/// Opens the game's pages outside it.
namespace UrlHelper {

/// A feedback mail whose subject names the version and the device.
void Email();
void Privacy();
void Terms();

}  // namespace UrlHelper
