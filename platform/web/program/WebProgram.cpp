#include "platform/web/program/WebProgram.h"

#include <emscripten/bind.h>

#include "platform/web/program/WebPlatform.h"

namespace qh::web {
namespace {

WebPlatform* gPlatform = nullptr;  // RunWebProgram's, which lives as long as the page

void Dispatch(int id, const std::string& type) {
  gPlatform->Dispatch(id, type);
}

void SetDark(bool dark) {
  gPlatform->SetDark(dark);
}

// What the page calls, given to it when the program starts rather than by a static constructor:
// the build runs the static constructors ahead (EVAL_CTORS) up to the first that calls out to
// the page, so none may.
void Bind() {
  emscripten::function("qhDispatch", &Dispatch);
  emscripten::function("qhSetDark", &SetDark);
}

}  // namespace

int RunWebProgram(const host::AppIdentity& app, DomHandlerTable views) {
  static WebPlatform platform(views);
  gPlatform = &platform;
  Bind();
  return ui::ApplicationMain({}, nullptr, app.delegate);
}

}  // namespace qh::web
