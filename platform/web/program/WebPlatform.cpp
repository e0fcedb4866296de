#include "platform/web/program/WebPlatform.h"

#include <emscripten/eventloop.h>

#include "framework/hosting/Window.h"
#include "platform/web/views/Css.h"
#include "platform/web/views/HandlerTable.h"

namespace qh::web {
namespace {

using emscripten::val;

val Document() {
  return val::global("document");
}

// The file the site serves for a bundled font: the same name, as WOFF2.
std::string WebFontFile(const std::string& file) {
  const std::size_t dot = file.rfind('.');
  return (dot == std::string::npos ? file : file.substr(0, dot)) + ".woff2";
}

}  // namespace

WebPlatform::~WebPlatform() {
  if (delegate_) delegate_->Deliver(ui::LifecycleEvent::WillTerminate);
}

int WebPlatform::Run(std::span<const std::string>, const char*,
                     std::shared_ptr<ui::ApplicationDelegate> delegate) {
  delegate_ = std::move(delegate);
  // A page rendered at build time is on the screen already: the launch's steps can each wait
  // for a task of their own. Rendering it at build time, they run at once.
  pageRendered_ = Document()
                      .call<val>("getElementById", std::string("app"))
                      .call<bool>("hasAttribute", std::string("data-prerendered"));
  try {
    delegate_->Launch();
  } catch (const std::exception& e) {
    Fail(e);
    return 1;
  }
  return 0;
}

void WebPlatform::RunStep(std::function<void()> step) {
  if (!pageRendered_) {
    step();
    return;
  }
  // The step is kept until its timer fires; the platform lives as long as the page.
  struct Kept {
    WebPlatform* platform;
    std::function<void()> step;
  };
  emscripten_set_timeout(
      [](void* data) {
        const std::unique_ptr<Kept> kept(static_cast<Kept*>(data));
        try {
          kept->step();
        } catch (const std::exception& e) {
          kept->platform->Fail(e);
        }
      },
      0, new Kept{this, std::move(step)});
}

void WebPlatform::ShowWindow(ui::Window& window, const ui::FontCollection& fonts) {
  // A page rendered at build time already holds its first frame, font faces included: its
  // nodes are taken over where they are, so nothing moves and nothing is laid out again; as a
  // step of its own, after the one that made the window.
  if (pageRendered_) {
    window_ = &window;
    RunStep([this] { TakeOverPage(); });
    return;
  }
  // The bundled fonts, under their aliases; the first is the default.
  std::string faces;
  for (const auto& font : fonts.Fonts()) {
    faces += "@font-face { font-family: \"" + font.alias + "\"; src: url(\"fonts/" +
             WebFontFile(font.file) + "\") format(\"woff2\"); font-display: block; }\n";
  }
  // The bar's title is drawn in the app's strong face (its second font) where it has one, as
  // the desktop draws it, rather than in a bold made up from the regular face.
  if (fonts.Fonts().size() > 1) {
    faces += ".bar .title { font-family: " + FontFamily(fonts.Fonts()[1].alias) +
             "; font-weight: 400; }\n";
  } else if (!fonts.Fonts().empty()) {
    faces += ".bar .title { font-family: " + FontFamily(fonts.Fonts().front().alias) + "; }\n";
  }
  val style = Document().call<val>("createElement", std::string("style"));
  style.set("textContent", HandlersCss(views_) + faces);  // the fonts' rules after, to win
  Document()["head"].call<void>("appendChild", style);
  val app = Document().call<val>("getElementById", std::string("app"));
  app.call<void>("replaceChildren", Show(window, false));
  Started(app);
}

void WebPlatform::TakeOverPage() {
  val app = Document().call<val>("getElementById", std::string("app"));
  Show(*window_, true);
  app.call<void>("removeAttribute", std::string("data-prerendered"));
  Started(app);
}

val WebPlatform::Show(ui::Window& window, bool adopt) {
  val query = val::global("matchMedia")(std::string("(prefers-color-scheme: dark)"));
  window.GetApplication().SetAppearance(query["matches"].as<bool>() ? ui::Appearance::Dark
                                                                    : ui::Appearance::Light);
  host_ = std::make_unique<DomHost>(views_, [this](const std::exception& e) { Fail(e); }, adopt);
  val root = host_->CreateView(*window.RootPage());
  host_->StopAdopting();
  return root;
}

void WebPlatform::Started(val& app) {
  app.call<void>("removeAttribute", std::string("aria-busy"));
  val::module_property("qhFollowColorScheme")();
  val::module_property("qhStarted")();
}

void WebPlatform::Announce(std::string_view text) {
  val::module_property("qhAnnounce")(std::string(text));
}

void WebPlatform::SetDark(bool dark) {
  if (!delegate_ || !delegate_->GetApplication() || !host_) return;
  host_->Guard([&] {
    delegate_->GetApplication()->SetAppearance(dark ? ui::Appearance::Dark : ui::Appearance::Light);
  });
}

void WebPlatform::Dispatch(int id, const std::string& type) {
  if (host_) host_->Dispatch(id, type);
}

void WebPlatform::Fail(const std::exception& failure) {
  val::module_property("qhShowFailure")(std::string(failure.what()));
}

}  // namespace qh::web
