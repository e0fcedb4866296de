#include "framework/resources/ResourceContext.h"

#include <algorithm>
#include <vector>

namespace ui {
namespace {
// Live contexts, oldest first. A stack in practice; any may end first.
std::vector<const ResourceContext*>& Live() {
  thread_local std::vector<const ResourceContext*> live;
  return live;
}
}  // namespace

ResourceContext::ResourceContext() {
  Live().push_back(this);
}

ResourceContext::~ResourceContext() {
  auto& live = Live();
  live.erase(std::find(live.begin(), live.end(), this));
}

const ResourceContext* ResourceContext::Ambient() {
  const auto& live = Live();
  return live.empty() ? nullptr : live.back();
}

}  // namespace ui
