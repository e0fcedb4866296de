#pragma once

#include <span>

#include "framework/hosting/HostedTypes.h"
#include "platform/web/views/DomHandler.h"

namespace qh::web {

// The DOM handler of every element type, in the framework's list of types.
std::span<const ui::HandlerRow<DomHandler>> DomHandlerRows();

}  // namespace qh::web
