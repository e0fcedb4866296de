#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <vector>

namespace ui {

// An ordered collection of shared framework objects that callers append to. Its storage comes
// from the heap, or from `memory` when the objects holding lists are made together in one
// block (a style sheet's).
template <class T>
class ObjectList {
 public:
  ObjectList() = default;
  explicit ObjectList(std::pmr::memory_resource* memory) : items_(memory) {}

  void Add(std::shared_ptr<T> item) { items_.push_back(std::move(item)); }
  std::size_t Count() const { return items_.size(); }
  const std::shared_ptr<T>& operator[](std::size_t i) const { return items_[i]; }
  void Reserve(std::size_t n) { items_.reserve(n); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::pmr::vector<std::shared_ptr<T>> items_{std::pmr::new_delete_resource()};
};

}  // namespace ui
