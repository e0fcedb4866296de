/*
 * Links a thread's live contexts in both directions, so one destroyed out of order leaves its
 * neighbours joined.
 */
#include "framework/resources/ResourceContext.h"

namespace ui {

ResourceContext::ResourceContext() : older_(newest_) {
  if (older_ != nullptr) older_->newer_ = this;
  newest_ = this;
}

ResourceContext::~ResourceContext() {
  if (older_ != nullptr) older_->newer_ = newer_;
  if (newer_ != nullptr) {
    newer_->older_ = older_;
  } else if (newest_ == this) {
    newest_ = older_;
  }
}

}  // namespace ui
