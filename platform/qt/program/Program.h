#pragma once

#include "platform/common/AppIdentity.h"
#include "platform/qt/views/HandlerTable.h"

namespace qh::host {

// The desktop program of the app `app` names: reads its options, starts Qt (offscreen when
// there is no display) and runs the application with the delegate class `app` names (which the
// app has registered), its pages shown by the handlers in `views`. Returns the process's exit
// status: 0, 1 after a failure, 2 after a usage error. Called from the app's main, once.
int RunProgram(int argc, char** argv, const AppIdentity& app, ViewHandlerTable views);

// Holds SIGINT and SIGTERM back (in the signal mask) until RunProgram has its handler in place,
// which then lets them in: called as early as the program's own code runs, so that a signal in
// its first moments is answered rather than ending it by the signal's default.
void HoldTerminationSignals();

}  // namespace qh::host
