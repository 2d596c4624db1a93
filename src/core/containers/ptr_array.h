#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// An owning list whose elements never move, so others may point at them while it grows. Iterating
// yields the elements themselves. A list that owns nothing is a plain std::vector of pointers.
template <typename T>
class SPtrArray {
  using Slots = std::vector<std::unique_ptr<T>>;

  template <typename Element>
  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using reference = Element&;
    using pointer = Element*;
    using iterator_category = std::forward_iterator_tag;

    Iterator() = default;
    explicit Iterator(typename Slots::const_iterator slot) : slot_(slot) {}
    Element& operator*() const { return **slot_; }
    Element* operator->() const { return slot_->get(); }
    Iterator& operator++() {
      ++slot_;
      return *this;
    }
    Iterator operator++(int) { return Iterator(slot_++); }
    bool operator==(const Iterator&) const = default;

   private:
    typename Slots::const_iterator slot_;
  };

 public:
  int GetCount() const { return static_cast<int>(slots_.size()); }
  bool IsEmpty() const { return slots_.empty(); }
  // Null for an index outside the list.
  T* At(int index) const { return Contains(index) ? slots_[index].get() : nullptr; }

  T& Add(std::unique_ptr<T> element) { return Insert(std::move(element), GetCount()); }
  // An index outside the list means its nearer end.
  T& Insert(std::unique_ptr<T> element, int index) {
    return **slots_.insert(slots_.begin() + std::clamp(index, 0, GetCount()), std::move(element));
  }

  // These hand the element back, or null when there is none.
  std::unique_ptr<T> RemoveAt(int index) {
    if (!Contains(index)) return nullptr;
    std::unique_ptr<T> element = std::move(slots_[index]);
    slots_.erase(slots_.begin() + index);
    return element;
  }
  std::unique_ptr<T> Remove(const T* element) { return RemoveAt(IndexOf(element)); }
  std::unique_ptr<T> Pop() { return RemoveAt(GetCount() - 1); }
  void FreeElements() { slots_.clear(); }

  // -1 when the element is not in the list.
  int IndexOf(const T* element) const {
    return IndexIf([element](const T& candidate) { return &candidate == element; });
  }
  template <typename Predicate>
  int IndexIf(Predicate matches) const {
    for (int i = 0; i < GetCount(); ++i) {
      if (matches(*slots_[i])) return i;
    }
    return -1;
  }
  template <typename Predicate>
  T* FindIf(Predicate matches) const {
    return At(IndexIf(matches));
  }

  auto begin() { return Iterator<T>(slots_.begin()); }
  auto end() { return Iterator<T>(slots_.end()); }
  auto begin() const { return Iterator<const T>(slots_.begin()); }
  auto end() const { return Iterator<const T>(slots_.end()); }

 private:
  bool Contains(int index) const { return index >= 0 && index < GetCount(); }

  Slots slots_;
};
