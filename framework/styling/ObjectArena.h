#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "framework/core/ObjectList.h"

namespace ui {

// One block of memory for the many small objects a style sheet is made of (styles, setters,
// pairs, states): they are made together and live about as long as each other. The memory goes
// when the arena and every object made in it are gone, whoever holds the last of them.
//
// The blocks count what keeps them (the arena, and each object until its control block is
// given back) rather than being shared by every copy of the allocator: a copy costs nothing.
class ObjectArena {
 public:
  explicit ObjectArena(std::size_t bytes) : blocks_(Blocks::Make(bytes)) {}
  ~ObjectArena() { blocks_->Release(); }
  ObjectArena(const ObjectArena&) = delete;
  ObjectArena& operator=(const ObjectArena&) = delete;

  template <class T, class... Args>
  std::shared_ptr<T> Make(Args&&... args) const {
    return std::allocate_shared<T>(Allocator<T>(blocks_), std::forward<Args>(args)...);
  }

  // Memory from the same blocks for what the objects made here hold (their lists): it lives as
  // long as the objects do. What is given back stays taken until the blocks go, so a list
  // that grows later leaves at most its earlier sizes behind.
  ListMemory* Memory() const { return blocks_; }

 private:
  // Memory handed out by bumping a pointer through blocks; released all at once. It is handed
  // out on the thread that builds and uses the sheet (the UI's); objects may be given back
  // from any thread.
  class Blocks final : public ListMemory {
   public:
    // The bookkeeping and the first block are one allocation; blocks fetched later are their
    // own.
    static Blocks* Make(std::size_t bytes) {
      void* memory = ::operator new(FirstBlockAt() + bytes);
      return new (memory) Blocks(static_cast<std::byte*>(memory) + FirstBlockAt(), bytes);
    }
    Blocks(const Blocks&) = delete;
    Blocks& operator=(const Blocks&) = delete;

    // An object and its control block: the object keeps the blocks until it is given back.
    void* Allocate(std::size_t bytes, std::size_t alignment) {
      void* memory = Bump(bytes, alignment);
      keepers_.fetch_add(1, std::memory_order_relaxed);
      return memory;
    }

    // One keeper fewer; the last frees the blocks.
    void Release() {
      if (keepers_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        this->~Blocks();
        ::operator delete(this);
      }
    }

   private:
    Blocks(std::byte* first, std::size_t bytes)
        : blockSize_(bytes), block_(first), capacity_(bytes) {}
    ~Blocks() = default;

    // Where the first block starts after the bookkeeping, at new's alignment.
    static constexpr std::size_t FirstBlockAt() {
      constexpr std::size_t align = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
      return (sizeof(Blocks) + align - 1) / align * align;
    }

    // Offsets aligned within a block are aligned in memory: a block starts at new's
    // alignment, which nothing made here may exceed (Allocator refuses such types at compile
    // time, Take such requests).
    void* Bump(std::size_t bytes, std::size_t alignment) {
      std::size_t at = (used_ + alignment - 1) / alignment * alignment;
      if (at + bytes > capacity_) {
        const std::size_t capacity = std::max(blockSize_, bytes);
        later_.emplace_back(new std::byte[capacity]);
        block_ = later_.back().get();
        capacity_ = capacity;
        at = 0;
      }
      used_ = at + bytes;
      return block_ + at;
    }

    void* Take(std::size_t bytes, std::size_t alignment) override {
      if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__) throw std::bad_alloc();
      return Bump(bytes, alignment);
    }
    void Give(void*, std::size_t) override {}

    std::atomic<std::size_t> keepers_{1};  // the arena, then one per object
    std::size_t blockSize_;
    std::byte* block_;  // the block being handed out
    std::size_t capacity_;
    std::size_t used_ = 0;
    std::vector<std::unique_ptr<std::byte[]>> later_;  // the blocks fetched after the first
  };

  template <class T>
  struct Allocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__,
                  "the arena aligns objects only as far as new aligns its blocks");
    using value_type = T;
    Blocks* blocks;

    explicit Allocator(Blocks* b) : blocks(b) {}
    template <class U>
    Allocator(const Allocator<U>& other) : blocks(other.blocks) {}  // NOLINT: rebinding
    T* allocate(std::size_t n) {
      return static_cast<T*>(blocks->Allocate(n * sizeof(T), alignof(T)));
    }
    // The memory itself goes with the blocks, all at once.
    void deallocate(T*, std::size_t) { blocks->Release(); }
    template <class U>
    friend bool operator==(const Allocator& a, const Allocator<U>& b) {
      return a.blocks == b.blocks;
    }
  };

  Blocks* blocks_;
};

}  // namespace ui
