#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace ui {

// Memory that objects made together share (a style sheet's), which their lists may take their
// storage from instead of the heap.
class ListMemory {
 public:
  virtual void* Take(std::size_t bytes, std::size_t alignment) = 0;
  virtual void Give(void* memory, std::size_t bytes) = 0;

 protected:
  ~ListMemory() = default;
};

// An allocator for a list's storage: from `memory`, or from the heap when it is null. A copy of
// a list keeps its items on the heap.
template <class T>
struct ListAllocator {
  using value_type = T;
  using propagate_on_container_copy_assignment = std::false_type;
  using propagate_on_container_move_assignment = std::false_type;
  using propagate_on_container_swap = std::false_type;

  ListMemory* memory = nullptr;

  ListAllocator() = default;
  explicit ListAllocator(ListMemory* m) : memory(m) {}
  template <class U>
  ListAllocator(const ListAllocator<U>& other) : memory(other.memory) {}  // NOLINT: rebinding

  T* allocate(std::size_t n) {
    if (memory == nullptr) return std::allocator<T>().allocate(n);
    return static_cast<T*>(memory->Take(n * sizeof(T), alignof(T)));
  }
  void deallocate(T* items, std::size_t n) {
    if (memory == nullptr) {
      std::allocator<T>().deallocate(items, n);
    } else {
      memory->Give(items, n * sizeof(T));
    }
  }
  ListAllocator select_on_container_copy_construction() const { return {}; }
  template <class U>
  friend bool operator==(const ListAllocator& a, const ListAllocator<U>& b) {
    return a.memory == b.memory;
  }
};

// An ordered collection of shared framework objects that callers append to. Its storage comes
// from the heap, or from `memory` when the objects holding lists are made together.
template <class T>
class ObjectList {
 public:
  ObjectList() = default;
  explicit ObjectList(ListMemory* memory) : items_(ListAllocator<std::shared_ptr<T>>(memory)) {}

  void Add(std::shared_ptr<T> item) { items_.push_back(std::move(item)); }
  std::size_t Count() const { return items_.size(); }
  const std::shared_ptr<T>& operator[](std::size_t i) const { return items_[i]; }
  void Reserve(std::size_t n) { items_.reserve(n); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<std::shared_ptr<T>, ListAllocator<std::shared_ptr<T>>> items_;
};

}  // namespace ui
