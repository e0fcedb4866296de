#pragma once

#include "framework/core/ThemedValue.h"

namespace ui {

class ResourceDictionary;

// What an element tree resolves against: the appearance it is shown in and the resources at
// its root. The application implements it; elements reach it through the tree they are
// attached to, so two applications in one process each keep their own.
class ResourceContext {
 public:
  virtual Appearance CurrentAppearance() const = 0;
  // The resources at the root of the tree, or null.
  virtual const ResourceDictionary* RootResources() const = 0;

  // The innermost context alive on this thread: the one constructed last and not yet
  // destroyed, or null. Declarations built outside any tree (a style sheet loaded into the
  // application's resources) end their static look-ups there.
  static const ResourceContext* Ambient() { return newest_; }

  ResourceContext(const ResourceContext&) = delete;
  ResourceContext& operator=(const ResourceContext&) = delete;

 protected:
  ResourceContext();
  virtual ~ResourceContext();

 private:
  // The live contexts of a thread are linked through themselves, oldest first: making one
  // neither allocates nor leaves anything for the thread's end to tear down.
  static inline thread_local ResourceContext* newest_ = nullptr;
  ResourceContext* older_ = nullptr;
  ResourceContext* newer_ = nullptr;
};

}  // namespace ui
