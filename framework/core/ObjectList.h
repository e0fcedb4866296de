#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace ui {

// An ordered collection of shared framework objects that callers append to.
template <class T>
class ObjectList {
 public:
  void Add(std::shared_ptr<T> item) { items_.push_back(std::move(item)); }
  std::size_t Count() const { return items_.size(); }
  const std::shared_ptr<T>& operator[](std::size_t i) const { return items_[i]; }
  void Reserve(std::size_t n) { items_.reserve(n); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<std::shared_ptr<T>> items_;
};

}  // namespace ui
