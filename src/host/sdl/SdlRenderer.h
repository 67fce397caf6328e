#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "host/sdl/TextureCache.h"
#include "host/sdl/Viewport.h"
#include "platform/device/Compositor.h"

/// What the last picture cost.
struct FrameStats {
  /// The pixels that its triangles covered, each as often as it was drawn over, their clips applied.
  double shadedPixels = 0;
  double windowPixels = 0;
  int triangles = 0;
  /// Layers shown, and those of them that were drawn anew.
  int layers = 0;
  int layersMade = 0;
  /// Pictures left out as they are still on their way, where they would have been seen: only while covered.
  int leftOut = 0;
  /// Spent planning it.
  double planSeconds = 0;
  /// Layer canvases that it had to make, rather than drawing anew into one of the same size.
  int canvasesMade = 0;
  /// Pictures' pixels that it uploaded, in bytes, their mipmaps included, and the textures made for them.
  std::size_t uploadedBytes = 0;
  int texturesMade = 0;
  /// Spent waiting for pictures still being decoded, and uploading pixels.
  double waitSeconds = 0;
  double uploadSeconds = 0;
  /// The whole drawing, and then the presenting, in which the card or a software renderer's threads finish
  /// what was drawn.
  double drawSeconds = 0;
  double presentSeconds = 0;

  /// How many times over the window was shaded.
  double overdraw() const { return windowPixels > 0 ? shadedPixels / windowPixels : 0; }
};

/// Draws the engine's triangles into a window, on the graphics card where there is one. What stands still
/// is drawn once into a layer and reused; without the means for that, everything is drawn every time.
class SdlRenderer {
 public:
  /// With `composing` false, it draws everything every time, as it comes.
  explicit SdlRenderer(SDL_Window& window, bool composing = true);

  /// The window's size in real pixels.
  Vec2 OutputSize() const;
  void Draw(const DrawList& list, const Viewport& viewport);
  /// What has been drawn and not yet presented.
  Bitmap ReadPixels() const;
  void Present();
  TextureCache& textures() { return _textures; }
  const TextureCache& textures() const { return _textures; }
  /// For when the renderer has lost its textures.
  void Forget();
  const FrameStats& lastFrame() const { return _lastFrame; }
  const Compositor& compositor() const { return _compositor; }
  bool composing() const { return _composing; }
  /// Where it can compose at all.
  void SetComposing(bool composing);

 private:
  struct Layer {
    TextureHandle texture;
    SDL_Rect pixels;
  };

  /// Detached from SDL's framebuffer first, which would otherwise hold on to its pixels.
  void Release(TextureHandle& layer);
  void DropLayers();

  void DrawPlainly(const DrawList& list);
  void DrawComposed(const DrawList& list);
  void BeginLayer(std::uint64_t id, const Rect& bounds);
  /// Leaves out what lies in `hole`, which an opaque quad will cover.
  void ShowLayer(std::uint64_t id, const Rect& hole);
  void KeepPictures(const DrawList& list, int firstIndex, int endIndex);
  /// The triangles of a stretch of indices, into the layer being made or else the window.
  /// Leaves out what lies in `hole`, which an opaque quad will cover.
  void DrawIndices(const DrawList& list, int firstIndex, int endIndex, bool opaque, const Rect& hole);
  void DrawTriangles(const DrawList& list, const DrawList::Batch& batch, int firstIndex, int endIndex,
                     bool opaque, const Rect& hole);
  /// Cuts the triangles about to be drawn with `texture` into pieces that SDL's software renderer can take.
  void SplitForSoftware(SDL_Texture& texture);
  /// The window's pixels that lie surely inside a rectangle of the world.
  SDL_Rect Inside(const Rect& hole) const;
  void Grade(const ColorGrade& grade, const SDL_Rect& area);
  void Count(std::span<const SDL_Vertex> triangles, const SDL_Rect& clip);

  Handle<SDL_Renderer, SDL_DestroyRenderer> _renderer;
  TextureCache _textures;
  bool _canCompose;
  bool _composing;
  bool _mirrorsLayers;
  bool _splitsTriangles;
  /// glFramebufferTexture2D, where SDL draws into textures through GL.
  void (*_attach)(unsigned target, unsigned attachment, unsigned textarget, unsigned texture,
                  int level) = nullptr;
  SDL_BlendMode _premultiplied;
  Compositor _compositor;
  std::optional<Viewport> _viewport;
  std::unordered_map<std::uint64_t, Layer> _layers;
  /// The top-left pixel of the layer being made, or of the window.
  Vec2 _origin{0};
  /// The height of the layer being made where it is drawn upside down, or else 0.
  int _mirror = 0;
  SDL_Rect _target{}, _window{};
  std::vector<SDL_Vertex> _vertices, _split;
  FrameStats _frame, _lastFrame;
};

/// The pixels that a rectangle of the world covers.
SDL_Rect PixelsOf(const Rect& world, const Viewport& viewport);
