#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace ui {

// One block of memory for the many small objects a style sheet is made of (styles, setters,
// pairs, states): they are made together and live about as long as each other. Each object's
// control block holds the arena, so the memory goes when the last of them does, whoever holds
// it.
class ObjectArena {
 public:
  explicit ObjectArena(std::size_t bytes) : blocks_(std::make_shared<Blocks>(bytes)) {}

  template <class T, class... Args>
  std::shared_ptr<T> Make(Args&&... args) const {
    return std::allocate_shared<T>(Allocator<T>(blocks_), std::forward<Args>(args)...);
  }

 private:
  // Memory handed out by bumping a pointer through blocks; released all at once.
  class Blocks {
   public:
    explicit Blocks(std::size_t bytes) : blockSize_(bytes) {}
    Blocks(const Blocks&) = delete;
    Blocks& operator=(const Blocks&) = delete;

    // Offsets aligned within a block are aligned in memory: a block starts at new's
    // alignment, which no type made here exceeds (Allocator refuses those at compile time).
    void* Allocate(std::size_t bytes, std::size_t alignment) {
      std::size_t at = (used_ + alignment - 1) / alignment * alignment;
      if (blocks_.empty() || at + bytes > capacity_) {
        capacity_ = std::max(blockSize_, bytes);
        blocks_.emplace_back(new std::byte[capacity_]);
        at = 0;
      }
      used_ = at + bytes;
      return blocks_.back().get() + at;
    }

   private:
    std::size_t blockSize_;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
  };

  template <class T>
  struct Allocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__,
                  "the arena aligns objects only as far as new aligns its blocks");
    using value_type = T;
    std::shared_ptr<Blocks> blocks;

    explicit Allocator(std::shared_ptr<Blocks> b) : blocks(std::move(b)) {}
    template <class U>
    Allocator(const Allocator<U>& other) : blocks(other.blocks) {}  // NOLINT: rebinding
    T* allocate(std::size_t n) {
      return static_cast<T*>(blocks->Allocate(n * sizeof(T), alignof(T)));
    }
    void deallocate(T*, std::size_t) {}  // with the arena, all at once
    template <class U>
    friend bool operator==(const Allocator& a, const Allocator<U>& b) {
      return a.blocks == b.blocks;
    }
  };

  std::shared_ptr<Blocks> blocks_;
};

}  // namespace ui
