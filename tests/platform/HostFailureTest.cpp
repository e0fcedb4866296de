/*
 * Checks that an exception raised under the Qt host ends as one "quillharbor: " line on stderr and
 * a status of 1. One case launches an application whose styles name a colour it lacks; the other
 * adds a throwing click handler to a running page.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/hosting/AppBuilder.h"
#include "resources/StyleResources.h"
#include "tests/platform/RunningApp.h"

namespace qh::host {
namespace {

// An application whose resources lack the palette: its style sheet cannot find a colour.
class PalettelessApp final : public ui::Application {
  UI_CREATABLE(PalettelessApp, ui::Application, kQuillharborModule)

 public:
  PalettelessApp() {
    auto resources = std::make_shared<ui::ResourceDictionary>();
    SetResources(resources);
    // Only the styles are merged, so the key 'Iris' they ask for resolves to nothing and the
    // launch fails.
    resources->MergedDictionaries().Add(std::make_shared<StyleResources>());
  }
};

class PalettelessDelegate final : public ui::ApplicationDelegate {
  UI_CREATABLE(PalettelessDelegate, ui::ApplicationDelegate, kQuillharborModule)

 public:
  std::shared_ptr<ui::FrameworkApp> CreateApplication() override {
    return ui::AppBuilder::Create(true).UseApplication<PalettelessApp>().Build();
  }
};

TEST(HostFailures, AThemeFailureAtLaunchIsOneLineWithItsPosition) {
  QtPlatform::Settings settings;
  settings.views = ViewHandlerRows();
  settings.runEventLoop = false;
  QtPlatform platform(std::move(settings));
  ::testing::internal::CaptureStderr();
  const int status = ui::ApplicationMain({}, nullptr, PalettelessDelegate::kType);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  // All of stderr is compared, so a second line, or a style sheet edit that moves this lookup,
  // fails the test.
  EXPECT_EQ(err, "quillharbor: line 8, column 34: no resource with key 'Iris'\n");
}

TEST(HostFailures, AFailureInAClickHandlerStopsAtTheEventLoopsEdge) {
  testing::RunningApp running(AppearanceChoice::Light);
  auto breaking = running.Page().CounterButton().Clicked.Subscribe(
      [](ui::Object&, const ui::EventArgs&) { throw std::runtime_error("the handler broke"); });
  ::testing::internal::CaptureStderr();
  // An exception escaping through this call would end the test before the checks below.
  QTest::mouseClick(&running.CounterWidget(), Qt::LeftButton);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "quillharbor: the handler broke\n");
  // No ApplicationMain call returns a status here, so the platform is asked for it.
  EXPECT_EQ(running.platform.ExitStatus(), 1);
  EXPECT_EQ(running.Page().TapCount(), 1);  // the page's own handler ran first
}

}  // namespace
}  // namespace qh::host
