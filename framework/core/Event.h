#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/core/Object.h"

namespace ui {

struct EventArgs {};

// Ends a subscription when it is destroyed or reset; harmless once the event itself is gone.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&& other) noexcept
      : list_(std::move(other.list_)), id_(std::exchange(other.id_, 0)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      list_ = std::move(other.list_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (auto list = list_.lock()) list->Unsubscribe(id_);
    list_.reset();
    id_ = 0;
  }
  // True while the event lives and the handler is subscribed.
  bool Active() const {
    auto list = list_.lock();
    return list && list->IsSubscribed(id_);
  }

  // What a subscription refers to; implemented by each event's handler list.
  class Source {
   public:
    virtual void Unsubscribe(std::uint64_t id) = 0;
    virtual bool IsSubscribed(std::uint64_t id) const = 0;

   protected:
    ~Source() = default;
  };

 private:
  template <class>
  friend class Event;
  Subscription(std::weak_ptr<Source> list, std::uint64_t id) : list_(std::move(list)), id_(id) {}

  std::weak_ptr<Source> list_;
  std::uint64_t id_ = 0;
};

// Handlers called in subscription order with the sender and the arguments. A handler may
// subscribe or unsubscribe handlers, or destroy the event's owner, while it runs: handlers
// added during a raise wait for the next one, handlers removed are not called again.
template <class Args>
class Event {
 public:
  using Handler = std::function<void(Object& sender, const Args& args)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // Subscribes `handler` until the returned subscription ends.
  Subscription Subscribe(Handler handler) {
    List& list = Handlers();
    const std::uint64_t id = list.Add(std::move(handler), {});
    return Subscription(list_, id);
  }
  // Subscribes `instance`'s method for as long as `instance` lives: once it is destroyed, the
  // method is no longer called.
  template <class T>
  void Subscribe(T* instance, void (T::*method)(Object&, const Args&)) {
    static_assert(std::is_base_of_v<Object, T>, "the subscriber is a framework object");
    Handlers().Add(
        [instance, method](Object& sender, const Args& args) { (instance->*method)(sender, args); },
        instance->LifetimeToken());
  }

  void Raise(Object& sender, const Args& args) const {
    if (!list_) return;
    const std::shared_ptr<List> list = list_;  // outlives an owner destroyed by a handler
    list->Raise(sender, args);
  }
  // Handlers that would be called now.
  std::size_t HandlerCount() const { return list_ ? list_->LiveCount() : 0; }

 private:
  struct Entry {
    std::uint64_t id;
    Handler handler;
    std::weak_ptr<const void> subscriber;
    bool bound;  // ends with `subscriber`
    bool live = true;
    bool Callable() const { return live && (!bound || !subscriber.expired()); }
  };

  class List final : public Subscription::Source {
   public:
    std::uint64_t Add(Handler handler, std::weak_ptr<const void> subscriber) {
      const bool bound = !subscriber.expired();
      entries_.push_back(std::make_shared<Entry>(
          Entry{nextId_, std::move(handler), std::move(subscriber), bound}));
      return nextId_++;
    }
    void Unsubscribe(std::uint64_t id) override {
      for (auto& entry : entries_) {
        if (entry->id == id) entry->live = false;
      }
      if (raising_ == 0) Compact();
    }
    bool IsSubscribed(std::uint64_t id) const override {
      for (const auto& entry : entries_) {
        if (entry->id == id) return entry->Callable();
      }
      return false;
    }
    std::size_t LiveCount() const {
      std::size_t n = 0;
      for (const auto& entry : entries_) n += entry->Callable() ? 1 : 0;
      return n;
    }
    void Raise(Object& sender, const Args& args) {
      struct Depth {
        List& list;
        explicit Depth(List& l) : list(l) { ++list.raising_; }
        ~Depth() {
          if (--list.raising_ == 0) list.Compact();
        }
      } depth(*this);
      // Only the handlers subscribed when the raise began; each entry is held while it runs,
      // so a handler that unsubscribes itself is not destroyed under its own feet.
      const std::size_t count = entries_.size();
      for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Entry> entry = entries_[i];
        if (!entry->Callable()) continue;
        entry->handler(sender, args);
      }
    }

   private:
    void Compact() {
      std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->Callable(); });
    }
    std::vector<std::shared_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    int raising_ = 0;
  };

  List& Handlers() {
    if (!list_) list_ = std::make_shared<List>();
    return *list_;
  }

  std::shared_ptr<List> list_;  // made on the first subscription
};

}  // namespace ui
