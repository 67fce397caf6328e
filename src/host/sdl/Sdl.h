#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/Handle.h"

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;

/// What could not be done, with SDL's reason for it.
struct SdlError : std::runtime_error {
  explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

/// Keeps some of SDL's subsystems running for as long as it lives.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flags) : _flags(flags), _running(SDL_InitSubSystem(flags) == 0) {}
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem() {
    if (_running) SDL_QuitSubSystem(_flags);
  }

  bool running() const { return _running; }

 private:
  Uint32 _flags;
  bool _running;
};

/// A stream over bytes that outlive it, for an SDL call that closes it.
inline SDL_RWops* OpenBytes(std::string_view bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}
