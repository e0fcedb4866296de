#pragma once

#include "platform/common/AppIdentity.h"

namespace qh::web {

// The web page's module for the app `app` names: binds what the page calls, installs the
// platform (which lives as long as the page) and launches the application with the delegate
// class `app` names (which the app has registered). Returns main's status; the page goes on.
// Called from the app's main, once.
int RunWebProgram(const host::AppIdentity& app);

}  // namespace qh::web
