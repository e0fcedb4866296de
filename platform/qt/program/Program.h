#pragma once

namespace qh::host {

// The quillharbor program: reads its options, starts Qt (offscreen when there is no display)
// and runs the application from its entry point. Returns the process's exit status: 0, 1 after
// a failure, 2 after a usage error.
int RunProgram(int argc, char** argv);

}  // namespace qh::host
