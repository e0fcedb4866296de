#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>

namespace ui {

// One block of memory for the many small objects a style sheet is made of (styles, setters,
// pairs, states): they are made together and live about as long as each other. Each object's
// control block holds the arena, so the memory goes when the last of them does, whoever holds
// it.
class ObjectArena {
 public:
  explicit ObjectArena(std::size_t bytes)
      : resource_(std::make_shared<std::pmr::monotonic_buffer_resource>(bytes)) {}

  template <class T, class... Args>
  std::shared_ptr<T> Make(Args&&... args) const {
    return std::allocate_shared<T>(Allocator<T>(resource_), std::forward<Args>(args)...);
  }

 private:
  template <class T>
  struct Allocator {
    using value_type = T;
    std::shared_ptr<std::pmr::monotonic_buffer_resource> resource;

    explicit Allocator(std::shared_ptr<std::pmr::monotonic_buffer_resource> r)
        : resource(std::move(r)) {}
    template <class U>
    Allocator(const Allocator<U>& other) : resource(other.resource) {}  // NOLINT: rebinding
    T* allocate(std::size_t n) {
      return static_cast<T*>(resource->allocate(n * sizeof(T), alignof(T)));
    }
    void deallocate(T* p, std::size_t n) { resource->deallocate(p, n * sizeof(T), alignof(T)); }
    template <class U>
    friend bool operator==(const Allocator& a, const Allocator<U>& b) {
      return a.resource == b.resource;
    }
  };

  std::shared_ptr<std::pmr::monotonic_buffer_resource> resource_;
};

}  // namespace ui
