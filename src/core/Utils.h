#pragma once

#include <algorithm>
#include <vector>

class Node;

enum class FitType { Contain = 1, Cover = 2 };

/// Layout and chance, as the games need them.
namespace Utils {

/// The uniform scale at which a node fits inside its parent, or covers it.
float GetFitScale(const Node& rect, FitType type);

/// `num` distinct values below `count`, or all of them when there are fewer, in the order drawn.
std::vector<int> GetRandoms(int num, int count);

/// An order of positions in which none gets an element of its own kind; the plain order when there is none.
std::vector<int> GetDerangement(const std::vector<int>& kinds);

/// A shuffle in which no index keeps an equal element; a plain copy when there is no such order.
template <class T>
std::vector<T> Shuffle(const std::vector<T>& list) {
  std::vector<int> kinds;
  for (const T& element : list)
    kinds.push_back(static_cast<int>(std::find(list.begin(), list.end(), element) - list.begin()));
  std::vector<T> shuffled;
  for (const int from : GetDerangement(kinds)) shuffled.push_back(list[from]);
  return shuffled;
}

}  // namespace Utils
