/*
 * Runs the Qt host on a page with two identical buttons and checks what the taps option does when
 * that page names a default action and when it names none. A test passes a delegate's type to
 * ApplicationMain; the delegate builds an application, whose constructor makes the page through
 * PageToShow. That call also leaves the page's address in a static pointer, through which the
 * tests read the tap counters. The platform's event loop is off, so the waits in the tests are
 * what let taps and painting happen.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "framework/elements/Button.h"
#include "framework/elements/ContentPage.h"
#include "framework/elements/VerticalStack.h"
#include "framework/hosting/AppBuilder.h"
#include "framework/hosting/Platform.h"
#include "platform/qt/program/QtPlatform.h"
#include "platform/qt/views/HandlerTable.h"
#include "resources/QuillharborModule.h"

namespace qh::host {
namespace {

// Two buttons, named by nothing the host knows; the page may name the second its default action.
class TwoButtonPage final : public ui::ContentPage {
 public:
  explicit TwoButtonPage(bool namesAnAction) {
    auto stack = std::make_shared<ui::VerticalStack>();
    for (auto* count : {&firstTaps, &secondTaps}) {
      auto button = std::make_shared<ui::Button>();
      button->SetText("Tap");
      button->SetValue(ui::VisualElement::MinimumHeight, 44.0);
      // The handler keeps the address of a counter inside this page, so the counters must stay
      // where they are while it is subscribed.
      subscriptions.push_back(
          button->Clicked.Subscribe([count](ui::Object&, const ui::EventArgs&) { ++*count; }));
      stack->Add(button);
      // The second button is the one named, so a host that simply tapped the first button it found
      // would show up in firstTaps.
      if (namesAnAction && count == &secondTaps) SetDefaultAction(button);
    }
    SetContent(stack);
  }

  // Owns nothing: it points to the page built last, and each PageToShow call overwrites it.
  static inline TwoButtonPage* shown = nullptr;
  int firstTaps = 0;
  int secondTaps = 0;

 private:
  // Declared after the counters, so destroyed before them.
  std::vector<ui::Subscription> subscriptions;
};

std::shared_ptr<ui::Page> PageToShow(bool namesAnAction) {
  auto page = std::make_shared<TwoButtonPage>(namesAnAction);
  TwoButtonPage::shown = page.get();
  return page;
}

// ApplicationMain takes a type and no arguments for it, so each value of the flag needs its own
// application and delegate.
class PageWithAnAction final : public ui::Application {
  UI_CREATABLE(PageWithAnAction, ui::Application, kQuillharborModule)

 public:
  PageWithAnAction() { SetMainPage(PageToShow(true)); }
};

class PageWithoutAnAction final : public ui::Application {
  UI_CREATABLE(PageWithoutAnAction, ui::Application, kQuillharborModule)

 public:
  PageWithoutAnAction() { SetMainPage(PageToShow(false)); }
};

class ActionDelegate final : public ui::ApplicationDelegate {
  UI_CREATABLE(ActionDelegate, ui::ApplicationDelegate, kQuillharborModule)

 public:
  std::shared_ptr<ui::FrameworkApp> CreateApplication() override {
    return ui::AppBuilder::Create(true).UseApplication<PageWithAnAction>().Build();
  }
};

class NoActionDelegate final : public ui::ApplicationDelegate {
  UI_CREATABLE(NoActionDelegate, ui::ApplicationDelegate, kQuillharborModule)

 public:
  std::shared_ptr<ui::FrameworkApp> CreateApplication() override {
    return ui::AppBuilder::Create(true).UseApplication<PageWithoutAnAction>().Build();
  }
};

// With 0 taps the page need not name an action.
QtPlatform::Settings Tapping(int taps) {
  QtPlatform::Settings settings;
  settings.views = ViewHandlerRows();
  settings.options.appearance = AppearanceChoice::Light;
  settings.options.taps = taps;
  settings.runEventLoop = false;
  return settings;
}

// --taps taps whatever the page names, on a page the host has never heard of, and nothing else.
TEST(DefaultAction, TapsAreGivenToTheButtonThePageNames) {
  // Built before ApplicationMain, which is not handed the platform.
  QtPlatform platform(Tapping(3));
  ASSERT_EQ(ui::ApplicationMain({}, nullptr, ActionDelegate::kType), 0);
  const TwoButtonPage& page = *TwoButtonPage::shown;
  // The taps start once the page is painted.
  ASSERT_TRUE(QTest::qWaitFor([&] { return page.secondTaps == 3; }, 10000))
      << page.secondTaps << " taps";
  EXPECT_EQ(page.firstTaps, 0);
  EXPECT_EQ(platform.ExitStatus(), 0);
}

TEST(DefaultAction, APageThatNamesNoneIsOneLineForTaps) {
  QtPlatform platform(Tapping(1));
  ::testing::internal::CaptureStderr();
  ASSERT_EQ(ui::ApplicationMain({}, nullptr, NoActionDelegate::kType), 0);
  const bool failed = QTest::qWaitFor([&] { return platform.ExitStatus() != 0; }, 10000);
  // Collected before the assertion, which would leave the test early and stderr still captured.
  const std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(failed);
  EXPECT_EQ(platform.ExitStatus(), 1);
  EXPECT_EQ(err, "quillharbor: --taps: the page shown names no default action to tap\n");
  // Neither counter ever goes down, so a sum of 0 means neither button was tapped.
  EXPECT_EQ(TwoButtonPage::shown->firstTaps + TwoButtonPage::shown->secondTaps, 0);
}

// Without --taps, a page that names nothing goes on to its screenshot as any other.
TEST(DefaultAction, APageThatNamesNoneNeedsNoneWithoutTaps) {
  // Declared before the platform, so the directory is removed only after the platform is gone.
  QTemporaryDir dir;
  QtPlatform::Settings settings = Tapping(0);
  settings.options.screenshot = dir.filePath(QStringLiteral("page.png")).toStdString();
  QtPlatform platform(std::move(settings));
  ASSERT_EQ(ui::ApplicationMain({}, nullptr, NoActionDelegate::kType), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(dir.filePath("page.png")); }, 10000));
  EXPECT_EQ(platform.ExitStatus(), 0);
}

}  // namespace
}  // namespace qh::host
