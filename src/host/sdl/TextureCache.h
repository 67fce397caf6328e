#pragma once

#include <chrono>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "host/sdl/Sdl.h"
#include "host/sdl/Viewport.h"
#include "host/system/ThreadWorkers.h"
#include "platform/device/DrawList.h"

/// The renderer's copies of the textures in use. Pictures are decoded on threads of their own, all those of a
/// frame at once. A frame waits for its pictures, except while the screen is covered: its frames then leave
/// out those still on their way and upload them a slice at a time, until they are all there.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer& renderer);
  ~TextureCache();

  /// Starts on the textures of a frame before it is drawn, and notes how small each is drawn.
  void Prepare(const DrawList& list, const Viewport& viewport);
  /// Null when the texture has no pixels to give, or while covered, when they are still on their way.
  SDL_Texture* Get(const Texture& texture);
  /// Whether it is left out of covered frames for now, as its pixels are still on their way.
  bool OnItsWay(const Texture& texture) const;
  /// Whether every pixel of it is opaque, as far as is known yet.
  bool IsOpaque(const Texture& texture) const;
  /// Counts a texture as in the picture though it is not drawn, as one whose pixels a layer shows.
  void Keep(const Texture& texture);
  /// Ends a picture: drops the copies of textures that are gone, or that have long been left out of the
  /// pictures before they were uploaded and are no resource's, and the longest unseen of those left out
  /// beyond what they may hold.
  void Sweep();
  /// Drops at once the copies that Sweep would drop once they had long been left out: those left out of the
  /// last picture that were never uploaded.
  void DropLeftOut() { DropLeftOutSince(_lastPicture); }
  void Clear() { _copies.clear(); }
  /// The copies that hold a texture or are on their way to one.
  std::size_t size() const;

  /// While covered, a frame leaves out the pictures that are not ready instead of waiting for them.
  void SetCovered(bool covered) { _covered = covered; }
  /// Whether every picture of the last frame was drawn whole.
  bool Ready() const { return _ready; }

  /// What a frame cost, from its `Prepare` on.
  struct Work {
    std::size_t uploadedBytes = 0;
    int texturesMade = 0;
    double waitSeconds = 0;
    double uploadSeconds = 0;
  };
  const Work& work() const { return _work; }

 private:
  struct Decoding;
  struct Copy {
    Ref<const Texture> source;
    int revision = 0;
    /// Until its pixels are uploaded.
    std::shared_ptr<Decoding> decoding;
    /// Mipmaps on their way, for a picture first drawn too large to need them.
    std::shared_ptr<Decoding> mipmapping;
    TextureHandle texture;
    int width = 0, height = 0;
    int uploadedRows = 0;
    bool complete = false;
    bool opaque = false;
    bool mipmapped = false;
    bool started = false;
    /// Whether its pixels are decoded on a worker, else on this thread.
    bool onWorker = false;
    /// The largest change of the texture position, as a share of its width and of its height, across a
    /// pixel to the right and a pixel down.
    Vec2 steepestX, steepestY;
    /// The least change of the texture position across a pixel, as a share of its width and of its height,
    /// over the triangles of the frame `leastIn`: how small the picture is drawn at its largest.
    Vec2 least;
    std::uint64_t leastIn = 0;
    /// The mipmap its texture starts from, where the picture is drawn too small for the finer ones ever to
    /// be sampled; and the size of the picture itself.
    int firstLevel = 0;
    int fullWidth = 0, fullHeight = 0;
    bool inPicture = false;
    /// In the last frame's list, drawn or not.
    bool listed = false;
    bool shown = false;
    /// How many times it was shown again after it had been left out.
    int returns = 0;
    std::chrono::steady_clock::time_point lastDrawn;

    /// What its texture takes, its mipmaps included.
    std::size_t Bytes() const {
      const std::size_t level = std::size_t(width) * height * 4;
      return mipmapped ? level + level / 3 : level;
    }
  };

  /// Drops its texture, keeping what is known of how it is shown, so that it is made anew when next drawn.
  static void Empty(Copy& copy, bool keepHowDrawn);
  void DropLeftOutSince(std::chrono::steady_clock::time_point since);
  /// Drops the longest unseen of the copies left out of the last picture, of resources' pictures or of the
  /// others, until the rest hold at most `most` bytes.
  void KeepLeftOutWithin(std::size_t most, bool lasting);
  static bool IsLasting(const Copy& copy);
  Copy& CopyOf(const Texture& texture);
  void StartDecoding(Copy& copy);
  /// Uploads what has been decoded, until the time runs out.
  void Advance(Copy& copy, std::chrono::steady_clock::time_point until);
  void Finish(Copy& copy);
  bool StartTexture(Copy& copy, const Bitmap& bitmap);
  bool NeedsMipmaps(const Copy& copy) const;
  bool UploadMipmaps(SDL_Texture& texture, std::span<const Bitmap> mipmaps);
  void AddMipmapsLater(Copy& copy);
  void AddMipmaps(SDL_Texture& texture) const;
  void SampleMipmaps(int levels) const;

  SDL_Renderer& _renderer;
  bool _hasMipmaps = false;
  /// glFlush, where the renderer draws through GL.
  void (*_flush)() = nullptr;
  bool _covered = false;
  bool _ready = true;
  /// When the last picture was swept.
  std::chrono::steady_clock::time_point _lastPicture;
  bool _slicedThisFrame = false;
  std::uint64_t _frames = 0;
  Work _work;
  std::chrono::steady_clock::time_point _frameEnd;
  std::unordered_map<const Texture*, Copy> _copies;
  /// The pictures of a frame still on their way, whether it draws them or something opaque hides them.
  std::vector<const Texture*> _hidden;
  /// Last, so that it ends its jobs before anything that they fill is gone.
  std::unique_ptr<ThreadWorkers> _decoders;
};
