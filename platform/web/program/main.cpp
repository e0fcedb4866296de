// The quillharbor web page's module: the same application as the desktop program, on the
// browser's DOM.
#include <emscripten/bind.h>

#include "app/AppEntry.h"
#include "platform/web/program/WebPlatform.h"

namespace {

qh::web::WebPlatform& ThePlatform() {
  static qh::web::WebPlatform platform;  // lives as long as the page
  return platform;
}

void Dispatch(int id, const std::string& type) {
  ThePlatform().Dispatch(id, type);
}

void SetDark(bool dark) {
  ThePlatform().SetDark(dark);
}

}  // namespace

EMSCRIPTEN_BINDINGS(quillharbor) {
  emscripten::function("qhDispatch", &Dispatch);
  emscripten::function("qhSetDark", &SetDark);
}

int main() {
  ThePlatform();
  return qh::AppEntry::Main({});
}
