#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Sound as interleaved samples, full scale at 1.
struct Waveform {
  int rate = 0;
  int channels = 1;
  std::vector<float> samples;

  /// Reads 16-bit PCM, whose header may understate or overstate its length as a streamed one does.
  static Waveform FromWav(std::string_view bytes);

  size_t Frames() const { return samples.size() / channels; }
  float Peak() const;

  /// Cuts off what is more than `belowPeakDb` under the peak at both ends, and fades the cuts.
  void Trim(double belowPeakDb);
  /// Brings the loudest stretch of 0.4 s to `loudnessDb` (RMS), or as near as leaves room under full scale.
  void Level(double loudnessDb);

  /// Variable bit rate, `quality` from 0 (best) to 9. The header gives the exact length, so a loop has no
  /// gap.
  std::string EncodeMp3(int outputRate, int quality) const;
};

}  // namespace bake
