#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "host/sdl/Sdl.h"
#include "host/sdl/Viewport.h"
#include "platform/device/DrawList.h"

/// The yardstick for a whole frame: a window of its own that draws a draw list with plain SDL and nothing
/// else, each texture uploaded once, all vertices in one pass and each batch in one call.
class BareReplay {
 public:
  /// The same size as the game's window and the same kind of renderer.
  BareReplay(Vec2 canvas, Vec2 pixels);

  /// Leaves out a colour grade, which plain SDL has no way to draw.
  void Draw(const DrawList& list);

 private:
  SDL_Texture* TextureOf(const Texture& texture);

  SdlSubsystem _video{SDL_INIT_VIDEO};
  Handle<SDL_Window, SDL_DestroyWindow> _window;
  Handle<SDL_Renderer, SDL_DestroyRenderer> _renderer;
  Viewport _viewport;
  std::map<std::pair<const Texture*, int>, TextureHandle> _textures;
  std::vector<SDL_Vertex> _vertices;
};

/// Tells whether a draw list holds a texture, or a change to one, that none of those before it did: a frame
/// that a renderer has to upload something for.
class NewTextures {
 public:
  bool In(const DrawList& list);

 private:
  std::set<std::pair<const Texture*, int>> _seen;
};
