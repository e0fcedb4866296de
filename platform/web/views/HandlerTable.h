#pragma once

#include <span>
#include <string>

#include "framework/hosting/HostedTypes.h"
#include "platform/web/views/DomHandler.h"

namespace qh::web {

// The DOM handlers a program shows its pages with: those of the types its pages have, so that
// its module holds no other (ui::SomeHandlerRowsOf).
using DomHandlerTable = std::span<const ui::HandlerRow<DomHandler>>;

// The DOM handler of every element type, in the framework's list of types: the table of a
// program that names no views, and of the tests.
DomHandlerTable DomHandlerRows();

// The rules of the handlers in `handlers`, for the page's head.
std::string HandlersCss(DomHandlerTable handlers);

}  // namespace qh::web
