#include "framework/resources/ResourceContext.h"

namespace ui {
namespace {
// The newest live context of this thread. A stack in practice; any may end first.
thread_local ResourceContext* newest = nullptr;
}  // namespace

ResourceContext::ResourceContext() : older_(newest) {
  if (older_ != nullptr) older_->newer_ = this;
  newest = this;
}

ResourceContext::~ResourceContext() {
  if (older_ != nullptr) older_->newer_ = newer_;
  if (newer_ != nullptr) {
    newer_->older_ = older_;
  } else if (newest == this) {
    newest = older_;
  }
}

const ResourceContext* ResourceContext::Ambient() {
  return newest;
}

}  // namespace ui
