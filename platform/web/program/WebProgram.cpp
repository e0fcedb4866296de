#include "platform/web/program/WebProgram.h"

#include <emscripten/bind.h>

#include "platform/web/program/WebPlatform.h"

namespace qh::web {
namespace {

WebPlatform& ThePlatform() {
  static WebPlatform platform;  // lives as long as the page
  return platform;
}

void Dispatch(int id, const std::string& type) {
  ThePlatform().Dispatch(id, type);
}

void SetDark(bool dark) {
  ThePlatform().SetDark(dark);
}

// What the page calls, given to it when the program starts rather than by a static constructor:
// the build runs the static constructors ahead (EVAL_CTORS) up to the first that calls out to
// the page, so none may.
void Bind() {
  emscripten::function("qhDispatch", &Dispatch);
  emscripten::function("qhSetDark", &SetDark);
}

}  // namespace

int RunWebProgram(const host::AppIdentity& app) {
  Bind();
  ThePlatform();
  return ui::ApplicationMain({}, nullptr, app.delegate);
}

}  // namespace qh::web
