#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "framework/core/Object.h"

namespace ui {

struct EventArgs {};

// Handlers called in subscription order with the sender and the arguments.
template <class Args>
class Event {
 public:
  using Handler = std::function<void(Object& sender, const Args& args)>;

  void Subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }
  // Subscribes a member function bound to `instance`.
  template <class T>
  void Subscribe(T* instance, void (T::*method)(Object&, const Args&)) {
    handlers_.push_back([instance, method](Object& sender, const Args& args) {
      (instance->*method)(sender, args);
    });
  }
  void Raise(Object& sender, const Args& args) const {
    for (std::size_t i = 0; i < handlers_.size(); ++i) handlers_[i](sender, args);
  }
  std::size_t HandlerCount() const { return handlers_.size(); }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace ui
