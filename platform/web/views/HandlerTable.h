#pragma once

#include <span>
#include <string>

#include "framework/hosting/HostedTypes.h"
#include "platform/web/views/DomHandler.h"

namespace qh::web {

// The DOM handler of every element type, in the framework's list of types.
std::span<const ui::HandlerRow<DomHandler>> DomHandlerRows();

// The rules of every handler, for the page's head.
std::string HandlersCss();

}  // namespace qh::web
