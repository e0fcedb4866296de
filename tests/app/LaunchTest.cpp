/*
 * Checks the way from the entry point to a visible welcome page, and the pieces that way depends
 * on. The first tests launch the whole application on the headless platform, or hold its launch
 * steps back to see what happens when the delegate is gone by the time they run. The later ones
 * look at the stages separately: composing the application with its fonts, merging the palette and
 * the style sheet into its resources, building the shell without a page, and moving the delegate
 * through its lifecycle up to termination.
 */
#include <gtest/gtest.h>

#include "app/AppComposer.h"
#include "app/AppDelegate.h"
#include "app/AppRoot.h"
#include "app/RootShell.h"
#include "framework/elements/Shell.h"
#include "framework/hosting/ClassRegistry.h"
#include "resources/Fonts.h"
#include "resources/PaletteKeys.h"
#include "resources/PaletteResources.h"
#include "resources/StyleResources.h"
#include "tests/app/LaunchedApp.h"
#include "tests/app/ThemeFixture.h"

namespace qh {
namespace {

using testing::LaunchedApp;

TEST(Launch, FromTheEntryPointToARealisedWelcomePageInsideTheShell) {
  // The flag and the empty string are there to show that arguments are passed on whole, neither
  // parsed nor dropped.
  const std::vector<std::string> args = {"quillharbor", "--flag", ""};
  LaunchedApp launched(args);
  auto& platform = launched.platform;

  EXPECT_EQ(launched.exitStatus, 0);
  EXPECT_EQ(platform.Arguments(), args);
  EXPECT_FALSE(platform.HadPrincipalClass());
  EXPECT_EQ(platform.Delegate()->Type().name, "AppDelegate");
  // Compares addresses: the registry must hand back the delegate's own type record, not one that
  // merely bears the same name.
  EXPECT_EQ(ui::ClassRegistry::Find("AppDelegate"), &AppDelegate::kType);
  EXPECT_EQ(platform.Delegate()->State(), ui::ApplicationState::Active);

  ui::Application& app = platform.App();
  EXPECT_EQ(&app.Type(), &AppRoot::kType);
  EXPECT_EQ(ui::Application::Current(), &app);
  auto* shell = dynamic_cast<RootShell*>(app.MainPage().get());
  ASSERT_NE(shell, nullptr);
  // Asserted first, because the content read next is expected to come from this single item.
  ASSERT_EQ(shell->GetItems().Count(), 1u);
  auto content = shell->CurrentContent();
  ASSERT_NE(content, nullptr);
  // The page the window shows, the page the content made and the page whose parent is that content
  // must be one object; a second instance built on the way would fail here.
  EXPECT_EQ(content->RealizedPage().get(), &launched.Page());
  EXPECT_EQ(launched.Page().Parent(), content.get());
  EXPECT_TRUE(launched.Page().IsAttached());
}

// The application and then its window are the launch's next steps, which a platform may run in
// tasks of their own (the web page does); by then the delegate may have gone or the application
// ended, and the steps must then do nothing (under AddressSanitizer, anything else is a use
// after free).
TEST(Launch, TheApplicationAndItsWindowAreTheLaunchsNextStepsAndComeOnlyToALiveDelegate) {
  ui::HeadlessPlatform platform;
  // From here the platform keeps the launch's later steps until RunHeldSteps, so the state between
  // Launch and those steps can be examined.
  platform.HoldSteps();
  auto delegate = std::make_shared<AppDelegate>();
  delegate->SetPlatform(&platform);
  delegate->Launch();
  // Launch alone must leave nothing behind but the waiting steps: no application, no window,
  // nothing shown.
  EXPECT_EQ(delegate->GetApplication(), nullptr);
  EXPECT_EQ(delegate->GetWindow(), nullptr);
  EXPECT_EQ(platform.ShownWindow(), nullptr);
  platform.RunHeldSteps();
  EXPECT_NE(delegate->GetApplication(), nullptr);
  // Fatal, since the window is dereferenced in the lines that follow.
  ASSERT_NE(delegate->GetWindow(), nullptr);
  EXPECT_EQ(platform.ShownWindow(), delegate->GetWindow().get());
  EXPECT_NE(delegate->GetWindow()->VisiblePage(), nullptr);

  // Both rounds reuse the platform on which the first delegate's window is showing. A step that
  // ran for the second delegate would replace that window, which is how a wrong step becomes
  // visible.
  for (const bool destroyed : {true, false}) {
    platform.HoldSteps();
    auto other = std::make_shared<AppDelegate>();
    other->SetPlatform(&platform);
    other->Launch();
    if (destroyed) {
      // Drops the test's only reference while the steps still wait. If a step owned the delegate,
      // it would live on and put up its window.
      other.reset();
    } else {
      // Here the delegate stays alive but its application has ended, so the steps cannot go by its
      // existence alone.
      other->Deliver(ui::LifecycleEvent::WillTerminate);
    }
    platform.RunHeldSteps();
    EXPECT_EQ(platform.ShownWindow(), delegate->GetWindow().get()) << destroyed;
    // Null in the destroyed round, where there is no delegate left to ask.
    if (other) {
      EXPECT_EQ(other->GetApplication(), nullptr);
      EXPECT_EQ(other->GetWindow(), nullptr);
    }
  }
}

TEST(Launch, EmptyArgumentsReachTheMainLoopUnchanged) {
  LaunchedApp launched(std::vector<std::string>{});
  EXPECT_TRUE(launched.platform.Arguments().empty());
}

TEST(Launch, ApplicationMainWithoutAPlatformOrWithAnUnknownDelegateFails) {
  // Has to come before the platform below is constructed, as it is the absence of one that must
  // make the launch throw.
  EXPECT_THROW(AppEntry::Main({}), std::logic_error);
  ui::HeadlessPlatform platform;
  // Now a platform exists, so only the unknown class name can be the cause.
  EXPECT_THROW(ui::ApplicationMain({}, nullptr, "NoSuchDelegate"), std::logic_error);
}

TEST(Composition, EachCallBuildsANewApplicationWithOneSharedFontCallback) {
  auto first = AppComposer::ComposeApplication();
  const auto* callback = AppComposer::RegisterFontsCallback().get();
  // A second route to an application: the delegate's own factory, called on a delegate that was
  // never launched, must give the same composition as AppComposer.
  auto second = AppDelegate().CreateApplication();
  EXPECT_NE(first, second);
  // The same address before and after the second composition shows that the callback is made once
  // and shared, while the applications are not.
  EXPECT_EQ(AppComposer::RegisterFontsCallback().get(), callback);
  for (const auto& app : {first, second}) {
    EXPECT_EQ(&app->ApplicationType(), &AppRoot::kType);
    EXPECT_TRUE(app->UsesDefaultHandlers());
    const auto& fonts = app->Fonts().Fonts();
    // Fatal, so that a shorter list ends the test before it is indexed.
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_EQ(fonts[0].file, PrimaryFont.file);
    EXPECT_EQ(fonts[0].alias, PrimaryFont.alias);
    EXPECT_EQ(fonts[1].file, SecondaryFont.file);
    EXPECT_EQ(fonts[1].alias, SecondaryFont.alias);
  }
}

TEST(Composition, TheLaunchedWindowGetsTheBundledFonts) {
  LaunchedApp launched;
  const auto& fonts = launched.platform.RegisteredFonts();
  ASSERT_EQ(fonts.size(), 2u);
  EXPECT_EQ(fonts[0].alias, PrimaryFont.alias);
}

TEST(AppRootResources, PaletteThenStyleSheetMergedIntoOneEmptyDictionary) {
  LaunchedApp launched;
  ui::Application& app = launched.platform.App();
  const auto& resources = app.Resources();
  // Count covers only the dictionary's own entries. It is 0 although look-ups succeed, because the
  // 2 merged holders supply them.
  EXPECT_EQ(resources->Count(), 0u);
  ASSERT_EQ(resources->MergedDictionaries().Count(), 2u);
  // The order matters: the style sheet looks its colours up in the palette while it is being
  // built, so the palette has to be in place first.
  const auto& paletteHolder = resources->MergedDictionaries()[0];
  const auto& styleHolder = resources->MergedDictionaries()[1];
  EXPECT_EQ(paletteHolder->Source()->text, kPaletteUri);
  EXPECT_EQ(styleHolder->Source()->text, kStylesUri);
  EXPECT_TRUE(dynamic_cast<PaletteResources*>(paletteHolder->LoadedDictionary().get()));
  EXPECT_TRUE(dynamic_cast<StyleResources*>(styleHolder->LoadedDictionary().get()));

  // Entries are found through their holders.
  EXPECT_EQ(resources->TryGetValue(palette::Iris), paletteHolder->TryGetValue(palette::Iris));
  // Checks one entry from each holder, so neither of the two can be missing from the search.
  EXPECT_EQ(resources->TryGetValue(HeadingStyle), styleHolder->TryGetValue(HeadingStyle));
  EXPECT_NE(app.GetNameScope(), nullptr);
}

TEST(AppRootResources, AnUnknownResourcePathFailsWithTheReferencesPosition) {
  ui::ResourceDictionary holder;
  try {
    holder.SetAndLoadSource({"x"}, "bundle/nowhere", kQuillharborModule, ui::At(9, 37));
    // Reached only if loading did not throw.
    FAIL();
  } catch (const ui::ResourceError& e) {
    EXPECT_EQ(e.Position(), ui::At(9, 37));
  }
}

TEST(Shell, BuildingTheShellCreatesNoPage) {
  testing::ThemedApplication themed;
  RootShell shell;
  ASSERT_EQ(shell.GetItems().Count(), 1u);
  auto content = shell.CurrentContent();
  ASSERT_NE(content, nullptr);
  // The content knows how to make its page but has not done so.
  EXPECT_EQ(content->RealizedPage(), nullptr);
  EXPECT_EQ(shell.GetValue(ui::Shell::MenuMode), ui::Value(ui::MenuMode::Disabled));
  EXPECT_EQ(shell.Get<std::string>(ui::Shell::Title), RootShell::kTitle);
  EXPECT_EQ(content->Get<std::string>(ui::ShellContent::Title), RootShell::kContentTitle);
  EXPECT_EQ(content->Route(), RootShell::kContentRoute);
  // The template names the page's type, so the type can be checked without building a page.
  EXPECT_EQ(&content->GetValue(ui::ShellContent::Template).As<ui::PageTemplate>()->PageType(),
            &WelcomePage::kType);
  // The page appears when the shell first shows its content, once.
  auto page = shell.ShowCurrentPage();
  EXPECT_TRUE(dynamic_cast<WelcomePage*>(page.get()));
  // A second request returns the same object, so the page keeps its state when the shell shows it
  // again.
  EXPECT_EQ(shell.ShowCurrentPage(), page);
}

TEST(Lifecycle, EventsMoveTheStateAndNothingArrivesAfterTermination) {
  LaunchedApp launched;
  auto& platform = launched.platform;
  std::vector<ui::LifecycleEvent> seen;
  platform.Delegate()->SetEventObserver([&](ui::LifecycleEvent e) { seen.push_back(e); });
  // The rows are one sequence, not separate cases: each starts from the state the row before left.
  // Coming back from the background takes two events, first to Inactive and then to Active, and a
  // time change leaves the state as it was.
  struct Step {
    ui::LifecycleEvent event;
    ui::ApplicationState after;
  } steps[] = {
      {ui::LifecycleEvent::WillResignActive, ui::ApplicationState::Inactive},
      {ui::LifecycleEvent::DidEnterBackground, ui::ApplicationState::Background},
      {ui::LifecycleEvent::WillEnterForeground, ui::ApplicationState::Inactive},
      {ui::LifecycleEvent::DidBecomeActive, ui::ApplicationState::Active},
      {ui::LifecycleEvent::SignificantTimeChange, ui::ApplicationState::Active},
      {ui::LifecycleEvent::WillTerminate, ui::ApplicationState::Terminated},
      {ui::LifecycleEvent::DidBecomeActive, ui::ApplicationState::Terminated},
  };
  for (const auto& step : steps) {
    platform.Send(step.event);
    EXPECT_EQ(platform.Delegate()->State(), step.after) << ui::LifecycleEventName(step.event);
  }
  // Seven events are sent and six observed: the one after WillTerminate must neither reach the
  // observer nor revive the state.
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_FALSE(platform.Delegate()->OpenUrl("quillharbor://anything"));
}

}  // namespace
}  // namespace qh
