#pragma once

#include <span>

#include "framework/hosting/HostedTypes.h"
#include "platform/qt/views/ViewHandler.h"

namespace qh::host {

// The Qt handlers a program shows its pages with: those of the types its pages have, so that it
// links no other (ui::SomeHandlerRowsOf).
using ViewHandlerTable = std::span<const ui::HandlerRow<ViewHandler>>;

// The Qt handler of every element type, in the framework's list of types: the table of a
// program that names no views, and of the tests.
ViewHandlerTable ViewHandlerRows();

}  // namespace qh::host
