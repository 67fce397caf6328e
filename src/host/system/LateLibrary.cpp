/*
 * Opens the library at most once, whichever thread asks first, and looks up functions by name in
 * it.
 */
#include "host/system/LateLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

void LateLibrary::Open() {
  std::call_once(_opening, [this] {
    _handle = dlopen(_file.c_str(), RTLD_LAZY | RTLD_LOCAL);
    // Kept because a failed opening isn't tried again: each later call throws with this same text.
    if (!_handle) _error = dlerror();
  });
  if (!_handle) throw std::runtime_error("Can't open " + _file + ": " + _error);
}

void* LateLibrary::FindSymbol(const char* name) {
  Open();
  void* const symbol = dlsym(_handle, name);
  if (!symbol) throw std::runtime_error("There is no " + std::string(name) + " in " + _file);
  return symbol;
}
