#pragma once

#include "platform/common/AppIdentity.h"
#include "platform/web/views/HandlerTable.h"

namespace qh::web {

// The web page's module for the app `app` names: installs the platform (which lives as long as
// the page), binds what the page calls, and launches the application with the delegate class
// `app` names (which the app has registered), its pages shown by the handlers in `views`.
// Returns main's status; the page goes on. Called from the app's main, once.
int RunWebProgram(const host::AppIdentity& app, DomHandlerTable views);

}  // namespace qh::web
