#include "core/Utils.h"

#include <numeric>

#include "platform/scene/App.h"
#include "platform/scene/Node.h"

namespace {

// Distinct elements need three tries on average; only a list full of repeats gets anywhere near this.
constexpr int kMostShuffles = 1000;

std::vector<int> PlainOrder(std::size_t count) {
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  return order;
}

}  // namespace

float Utils::GetFitScale(const Node& rect, FitType type) {
  const Vec2 ratio = rect.parent()->size() / rect.size();
  if (type == FitType::Cover) return std::max(ratio.x, ratio.y);
  return type == FitType::Contain ? std::min(ratio.x, ratio.y) : 1;
}

std::vector<int> Utils::GetRandoms(int num, int count) {
  std::vector<int> drawn;
  while (std::ssize(drawn) < std::min(num, count)) {
    const int value = app().random().Index(count);
    if (std::ranges::find(drawn, value) == drawn.end()) drawn.push_back(value);
  }
  return drawn;
}

std::vector<int> Utils::GetDerangement(const std::vector<int>& kinds) {
  const std::vector<int> plain = PlainOrder(kinds.size());
  std::size_t commonest = 0;
  for (const int kind : kinds) commonest = std::max<std::size_t>(commonest, std::ranges::count(kinds, kind));
  if (commonest * 2 > kinds.size()) return plain;

  std::vector<int> order;
  for (int attempt = 0; attempt < kMostShuffles; ++attempt) {
    order = plain;
    for (int& element : order) std::swap(element, order[app().random().Index(order.size() - 1)]);
    if (std::ranges::none_of(plain, [&](int i) { return kinds[order[i]] == kinds[i]; })) return order;
  }

  // With equal kinds side by side, a shift by the longest run moves each out of its own.
  std::vector<int> grouped = plain;
  std::ranges::stable_sort(grouped, {}, [&](int i) { return kinds[i]; });
  for (std::size_t i = 0; i < grouped.size(); ++i)
    order[grouped[i]] = grouped[(i + commonest) % grouped.size()];
  return order;
}
