/*
 * Parses WAV bytes into interleaved floats, shapes them in place and encodes them as MP3 through
 * LAME. Trim and Level both measure against the samples as they stand and leave pure silence
 * untouched. Some positions count single samples and others count frames of one sample per
 * channel, so channels must be at least 1.
 */
#include "bake/sound/Waveform.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <stdexcept>

#include "bake/core/Owned.h"

namespace bake {
namespace {

/// Effects, voices and music are mixed in the game, and MP3 overshoots a little.
constexpr double kCeilingDb = -5;
constexpr double kLoudnessWindowSeconds = 0.4;
constexpr double kLeadInSeconds = 0.01;
constexpr double kLeadOutSeconds = 0.06;

// Divides by 20 because these are amplitudes, not powers: -20 dB is 0.1 and -42 dB about 0.008.
double Amplitude(double decibels) { return std::pow(10, decibels / 20); }

// The bytes 22 56 (hex) give 0x5622, which is 22050. Reading past the end throws from at(), so a
// header cut short cannot lead outside the bytes. A length above 4 would not fit the result.
uint32_t LittleEndian(std::string_view bytes, size_t offset, size_t length) {
  uint32_t value = 0;
  for (size_t index = 0; index < length; ++index)
    value |= uint32_t{static_cast<uint8_t>(bytes.at(offset + index))} << 8 * index;
  return value;
}

}  // namespace

Waveform Waveform::FromWav(std::string_view bytes) {
  // The offsets below count from the "fmt " tag: channels at 10, rate at 12, bits per sample at
  // 22. A missing tag gives npos, which the first tests catch before an offset is added to it.
  const size_t format = bytes.find("fmt "), data = bytes.find("data");
  if (!bytes.starts_with("RIFF") || format > data || data == std::string_view::npos ||
      LittleEndian(bytes, format + 22, 2) != 16 || LittleEndian(bytes, format + 10, 2) == 0) {
    throw std::runtime_error("not a 16-bit WAV");
  }
  Waveform wave{static_cast<int>(LittleEndian(bytes, format + 12, 4)),
                static_cast<int>(LittleEndian(bytes, format + 10, 2))};
  // The length stated after the "data" tag is skipped and everything behind it is read as samples.
  // An odd last byte is dropped.
  for (size_t at = data + 8; at + 1 < bytes.size(); at += 2) {
    // The cast to int16_t brings back the sign, so samples run from -1 to just under 1.
    wave.samples.push_back(static_cast<int16_t>(LittleEndian(bytes, at, 2)) / 32768.f);
  }
  return wave;
}

float Waveform::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Waveform::Trim(double belowPeakDb) {
  // In silence the threshold is 0 and no sample is above it, so the early return spares the
  // searches below from finding nothing.
  const double threshold = Peak() * Amplitude(-belowPeakDb);
  const auto audible = [&](float sample) { return std::abs(sample) > threshold; };
  if (std::ranges::none_of(samples, audible)) return;
  // Dividing by channels turns a sample's index into its frame: in stereo, sample 7 belongs to
  // frame 3.
  const size_t first = (std::ranges::find_if(samples, audible) - samples.begin()) / channels;
  const size_t last =
      (samples.rend() - std::find_if(samples.rbegin(), samples.rend(), audible) - 1) / channels;
  // The subtraction is unsigned, so the lead-in is capped at what there is before the first
  // audible frame.
  const size_t begin = first - std::min<size_t>(first, kLeadInSeconds * rate);
  const size_t end = std::min<size_t>(Frames(), last + 1 + kLeadOutSeconds * rate);

  std::vector<float> kept;
  for (size_t frame = begin; frame < end; ++frame) {
    float gain = 1;
    // The fades run from 0 at the outer frame to 1 at the audible part. Neither divides by zero,
    // since a frame before first means begin < first, and one after last means end - 1 > last.
    if (frame < first) gain = static_cast<float>(frame - begin) / (first - begin);
    if (frame > last) gain = static_cast<float>(end - 1 - frame) / (end - 1 - last);
    for (int channel = 0; channel < channels; ++channel)
      kept.push_back(samples[frame * channels + channel] * gain);
  }
  samples = std::move(kept);
}

void Waveform::Level(double loudnessDb) {
  // Counts the samples of all channels together, so 0.4 s of stereo at 16000 Hz is 12800.
  const size_t window = kLoudnessWindowSeconds * rate * channels;
  double energy = 0, loudest = 0;
  for (size_t index = 0; index < samples.size(); ++index) {
    energy += samples[index] * samples[index];
    // Keeps a running sum over the last window, adding the newest square and dropping the oldest.
    // A sound shorter than the window is still divided by the whole window below, so it measures
    // quieter than its own RMS.
    if (index >= window) energy -= samples[index - window] * samples[index - window];
    loudest = std::max(loudest, energy);
  }
  if (loudest == 0) return;
  // The smaller gain wins. With a loudest RMS of 0.05 and a peak of 0.5, reaching -17 dB would
  // take 2.83, but the ceiling allows 1.12.
  const double gain =
      std::min(Amplitude(loudnessDb) / std::sqrt(loudest / window), Amplitude(kCeilingDb) / Peak());
  for (float& sample : samples) sample *= gain;
}

std::string Waveform::EncodeMp3(int outputRate, int quality) const {
  // Setting an encoder up fills tables that all of them share.
  static std::mutex setUpMutex;
  std::unique_lock settingUp(setUpMutex);
  const auto lame = Owned(lame_init(), lame_close);
  lame_set_num_channels(lame.get(), channels);
  lame_set_mode(lame.get(), channels == 1 ? MONO : JOINT_STEREO);
  lame_set_in_samplerate(lame.get(), rate);
  lame_set_out_samplerate(lame.get(), outputRate);
  lame_set_VBR(lame.get(), vbr_default);
  lame_set_VBR_q(lame.get(), quality);
  if (lame_init_params(lame.get()) < 0) throw std::runtime_error("the MP3 encoder refused its settings");
  // Only the setting up is serialised; encoding can run in several threads at once.
  settingUp.unlock();

  constexpr size_t kEncoderSlack = 16384;
  std::vector<unsigned char> mp3(2 * Frames() + kEncoderSlack);
  const int frames = static_cast<int>(Frames()), capacity = static_cast<int>(mp3.size());
  const int body = channels == 1 ? lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(),
                                                                 frames, mp3.data(), capacity)
                                 : lame_encode_buffer_interleaved_ieee_float(lame.get(), samples.data(),
                                                                             frames, mp3.data(), capacity);
  // A failed body is passed on as the tail, so one check covers both calls and a negative count
  // never moves the pointer.
  const int tail = body < 0 ? body : lame_encode_flush(lame.get(), mp3.data() + body, capacity - body);
  if (tail < 0) throw std::runtime_error("MP3 encoding failed");
  // LAME reserves the first frame for this header and can fill it in only after the flush, when
  // the length is known. It overwrites that frame, so the byte count stays body + tail.
  lame_get_lametag_frame(lame.get(), mp3.data(), mp3.size());
  return {mp3.begin(), mp3.begin() + body + tail};
}

}  // namespace bake
