#pragma once

#include <cstdint>
#include <random>

namespace bake {

/// Seeded randomness that, unlike the standard distributions, gives the same art with every standard library.
class Dice {
 public:
  explicit Dice(uint32_t seed) : _engine(seed) {}

  double Between(double min, double max) {
    return min + (max - min) * static_cast<double>(_engine()) / 0x1p32;
  }

 private:
  std::mt19937 _engine;
};

}  // namespace bake
