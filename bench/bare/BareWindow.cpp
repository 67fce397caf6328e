// The yardstick for the game: a bare SDL window of the size that it is given, with the kind of renderer that
// the game asks for. It presents one cleared frame, says so, and stays until it is closed. With `--picture`
// it is the floor of a moving screen instead: each frame, at 60 a second, it draws one blended picture of the
// window's own size over the whole window, and when it is closed it says how many frames it drew.

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFrame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));

/// A picture of the window's size with something in every pixel and no pixel opaque, so that each one is
/// sampled and blended.
SDL_Texture* MakePicture(SDL_Renderer* renderer, int width, int height) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto r = static_cast<std::uint32_t>(x * 255 / width),
                 g = static_cast<std::uint32_t>(y * 255 / height);
      pixels[static_cast<std::size_t>(y) * width + x] = 0xc0000000u | (0x60u << 16) | (g << 8) | r;
    }
  }
  SDL_Texture* picture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!picture) return nullptr;
  SDL_UpdateTexture(picture, nullptr, pixels.data(), width * 4);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
  return picture;
}

void SayShown() {
  std::puts("Showed the first frame");
  std::fflush(stdout);
}

/// Draws the picture each frame until the window is closed.
int DrawPictures(SDL_Renderer* renderer) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  SDL_Texture* picture = MakePicture(renderer, width, height);
  if (!picture) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  long frames = 0;
  const Clock::time_point start = Clock::now();
  Clock::time_point next = start;
  for (;;) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type != SDL_QUIT) continue;
      const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
      SDL_RendererInfo info{};
      SDL_GetRendererInfo(renderer, &info);
      std::printf("Drew %ld frames of %dx%d pixels in %.3f s with %s\n", frames, width, height, seconds,
                  info.name);
      SDL_DestroyTexture(picture);
      return 0;
    }
    SDL_SetRenderDrawColor(renderer, 0x0b, 0x10, 0x18, 0xff);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    if (++frames == 1) SayShown();
    // On time, or at once when late, with no burst to catch up.
    next = std::max(next + kFrame, Clock::now());
    std::this_thread::sleep_until(next);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool pictures = argc == 4 && std::strcmp(argv[3], "--picture") == 0;
  if (argc != 3 && !pictures) {
    std::fputs("usage: bare_window WIDTH HEIGHT [--picture]\n", stderr);
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::stoi(argv[1]),
                       std::stoi(argv[2]), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  int status = 0;
  if (pictures) {
    status = DrawPictures(renderer);
  } else {
    SDL_SetRenderDrawColor(renderer, 0x0b, 0x10, 0x18, 0xff);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SayShown();
    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return status;
}
