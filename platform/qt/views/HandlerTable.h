#pragma once

#include <span>

#include "framework/hosting/HostedTypes.h"
#include "platform/qt/views/ViewHandler.h"

namespace qh::host {

// The Qt handler of every element type, in the framework's list of types.
std::span<const ui::HandlerRow<ViewHandler>> ViewHandlerRows();

}  // namespace qh::host
