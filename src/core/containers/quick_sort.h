#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

namespace quick_sort_detail {

// Both ends are included.
struct Range {
  std::ptrdiff_t low;
  std::ptrdiff_t high;

  std::ptrdiff_t Count() const { return high - low + 1; }
};

template <typename T, typename Compare>
void SelectionSort(T* elements, Range range, Compare& compare) {
  for (; range.high > range.low; --range.high) {
    std::ptrdiff_t greatest = range.low;
    for (std::ptrdiff_t i = range.low + 1; i <= range.high; ++i) {
      if (compare(elements[i], elements[greatest]) > 0) greatest = i;
    }
    if (greatest != range.high) std::swap(elements[greatest], elements[range.high]);
  }
}

// Puts the middle element in its place and answers the two ranges left to sort, the smaller first.
template <typename T, typename Compare>
std::pair<Range, Range> Partition(T* elements, Range range, Compare& compare) {
  T& pivot = elements[range.low];
  std::swap(elements[range.low + range.Count() / 2], pivot);
  std::ptrdiff_t up = range.low + 1;
  std::ptrdiff_t down = range.high;
  for (;; ++up, --down) {
    while (up <= range.high && compare(elements[up], pivot) <= 0) ++up;
    while (down > range.low && compare(elements[down], pivot) >= 0) --down;
    if (down < up) break;
    std::swap(elements[up], elements[down]);
  }
  if (down != range.low) std::swap(pivot, elements[down]);
  const Range left{range.low, down - 1};
  const Range right{up, range.high};
  return left.Count() >= right.Count() ? std::pair(right, left) : std::pair(left, right);
}

}  // namespace quick_sort_detail

// Sorts a vector, array or span in place without allocating. `compare(a, b)` is above 0 when a
// belongs after b. The sort is not stable, and the order in which it leaves equal elements shows
// in lists and in the 3D view: std::sort is no substitute.
template <typename Elements, typename Compare>
void QuickSort(Elements&& elements, Compare compare) {
  using quick_sort_detail::Range;
  constexpr std::ptrdiff_t kShortRange = 8;
  // Only the larger side waits, so this is enough for 2^32 elements.
  std::array<Range, 32> pending;
  size_t waiting = 0;
  pending[waiting++] = {0, std::ssize(elements) - 1};
  while (waiting > 0) {
    Range range = pending[--waiting];
    while (range.Count() > kShortRange) {
      const auto sides = quick_sort_detail::Partition(std::data(elements), range, compare);
      pending[waiting++] = sides.second;
      range = sides.first;
    }
    quick_sort_detail::SelectionSort(std::data(elements), range, compare);
  }
}
