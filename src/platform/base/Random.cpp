#include "platform/base/Random.h"

std::int64_t Random::Below(std::int64_t count) {
  return count > 0 ? static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(count)) : 0;
}

float Random::Fraction() { return static_cast<float>(Next() >> 40) / (1 << 24); }

// SplitMix64: the standard library's distributions draw differently from one library to the next.
std::uint64_t Random::Next() {
  std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}
