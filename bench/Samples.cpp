#include "bench/Samples.h"

#include <algorithm>
#include <cmath>
#include <numeric>

double Samples::Total() const { return std::accumulate(_values.begin(), _values.end(), 0.0); }

double Samples::Percentile(double fraction) const {
  if (_values.empty()) return 0;
  std::vector<double> sorted = _values;
  // The nearest rank, so that the 99th of a hundred is the second largest and not a blend.
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  const auto at =
      sorted.begin() + static_cast<std::ptrdiff_t>(std::clamp<std::size_t>(rank, 1, sorted.size()) - 1);
  std::nth_element(sorted.begin(), at, sorted.end());
  return *at;
}

double Samples::Longest() const { return _values.empty() ? 0 : *std::ranges::max_element(_values); }
