// Objects that outlive what they point at. Each case ran into a use after free or a dangling
// parent before; they run under AddressSanitizer in the sanitize preset.
#include <gtest/gtest.h>

#include "framework/core/Errors.h"
#include "framework/elements/Button.h"
#include "framework/elements/ContentPage.h"
#include "framework/elements/Label.h"
#include "framework/elements/Shell.h"
#include "framework/elements/VerticalStack.h"
#include "framework/hosting/Application.h"
#include "framework/styling/ObjectArena.h"
#include "framework/styling/Style.h"
#include "framework/styling/VisualStates.h"

namespace ui {
namespace {

TEST(Lifetimes, ADestroyedParentReleasesItsChildrenForAdoption) {
  auto label = std::make_shared<Label>();
  {
    VerticalStack first;
    first.Add(label);
    EXPECT_EQ(label->Parent(), &first);
  }
  EXPECT_EQ(label->Parent(), nullptr);
  VerticalStack second;
  second.Add(label);
  EXPECT_EQ(label->Parent(), &second);
}

TEST(Lifetimes, AContentWithAnotherParentIsRefusedBeforeAnythingChanges) {
  ContentPage page;
  auto shown = std::make_shared<Label>();
  page.SetContent(shown);
  VerticalStack elsewhere;
  auto taken = std::make_shared<Label>();
  elsewhere.Add(taken);
  EXPECT_THROW(page.SetContent(taken), PropertyError);
  EXPECT_EQ(page.GetContent(), shown);  // the page still shows what it showed
  EXPECT_EQ(shown->Parent(), &page);
  EXPECT_EQ(taken->Parent(), &elsewhere);
}

TEST(Lifetimes, ADestroyedApplicationDetachesItsTree) {
  auto page = std::make_shared<ContentPage>();
  auto label = std::make_shared<Label>();
  page->SetContent(label);
  {
    Application app;
    app.SetMainPage(page);
    EXPECT_TRUE(label->IsAttached());
  }
  EXPECT_FALSE(page->IsAttached());
  EXPECT_FALSE(label->IsAttached());
  EXPECT_EQ(page->Parent(), nullptr);
  EXPECT_EQ(label->ShownAppearance(), Appearance::Light);  // resolves without an application
  Application next;
  next.SetMainPage(page);
  EXPECT_TRUE(label->IsAttached());
}

TEST(Lifetimes, ShellItemsOutliveTheirShellSafely) {
  std::shared_ptr<ShellItemCollection> items;
  auto item = ShellItem::FromContent(std::make_shared<ShellContent>());
  {
    Shell shell;
    items = shell.Get(Shell::Items);
    items->Add(item);
    EXPECT_EQ(items->Count(), 1u);
  }
  EXPECT_EQ(items->Count(), 0u);
  EXPECT_EQ((*items)[0], nullptr);
  EXPECT_THROW(items->Add(ShellItem::FromContent(std::make_shared<ShellContent>())), PropertyError);
  EXPECT_EQ(item->Parent(), nullptr);
}

TEST(Lifetimes, HandlersMaySubscribeAndUnsubscribeDuringARaise) {
  Button button;
  std::vector<std::string> calls;
  std::vector<Subscription> added;
  Subscription self;
  Subscription adder = button.Clicked.Subscribe([&](Object&, const EventArgs&) {
    calls.push_back("adder");
    // Enough new handlers to move the handler list while this one runs.
    for (int i = 0; i < 64; ++i) {
      added.push_back(button.Clicked.Subscribe([&](Object&, const EventArgs&) {}));
    }
  });
  self = button.Clicked.Subscribe([&](Object&, const EventArgs&) {
    calls.push_back("once");
    self.Reset();  // unsubscribes itself while it runs
  });
  button.SendClicked();
  EXPECT_EQ(calls, (std::vector<std::string>{"adder", "once"}));  // the new ones wait
  EXPECT_EQ(button.Clicked.HandlerCount(), 65u);
  adder.Reset();
  added.clear();
  EXPECT_EQ(button.Clicked.HandlerCount(), 0u);
}

TEST(Lifetimes, AHandlerMayDestroyTheEventsOwner) {
  auto button = std::make_shared<Button>();
  int calls = 0;
  auto first = button->Clicked.Subscribe([&](Object&, const EventArgs&) {
    ++calls;
    button.reset();
  });
  auto second = button->Clicked.Subscribe([&](Object&, const EventArgs&) { ++calls; });
  button->SendClicked();
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(first.Active());  // the event is gone; ending the subscription is harmless
}

// A subscriber object that counts the clicks it hears.
class Listener : public Object {
 public:
  void OnClicked(Object&, const EventArgs&) { ++heard; }
  int heard = 0;
};

TEST(Lifetimes, SubscriptionsEndWithTheirSubscriber) {
  Button button;
  auto listener = std::make_unique<Listener>();
  button.Clicked.Subscribe(listener.get(), &Listener::OnClicked);
  button.SendClicked();
  EXPECT_EQ(listener->heard, 1);
  listener.reset();
  button.SendClicked();  // would call into the freed listener
  EXPECT_EQ(button.Clicked.HandlerCount(), 0u);

  // A subscription token that outlives its event ends harmlessly.
  Subscription token;
  {
    Button shortLived;
    token = shortLived.Clicked.Subscribe([](Object&, const EventArgs&) {});
    EXPECT_TRUE(token.Active());
  }
  EXPECT_FALSE(token.Active());
  token.Reset();
}

TEST(Lifetimes, ElementsTellWhenTheyGoAndWhenChildrenChange) {
  auto stack = std::make_shared<VerticalStack>();
  std::vector<std::string> seen;
  auto children = stack->ChildrenChanged.Subscribe([&](Object&, const ChildrenChangedArgs& e) {
    seen.push_back(e.change == ChildrenChangedArgs::Change::Added ? "added" : "removed");
  });
  auto label = std::make_shared<Label>();
  bool gone = false;
  auto going = label->Destroying.Subscribe([&](Object&, const EventArgs&) { gone = true; });
  stack->Add(label);
  EXPECT_EQ(seen, (std::vector<std::string>{"added"}));
  stack.reset();
  EXPECT_FALSE(gone);
  label.reset();
  EXPECT_TRUE(gone);
}

// A style sheet's objects share one arena's blocks: the blocks go with the last of the arena
// and its objects, in any order, and the lists the objects hold live in them too.
TEST(Lifetimes, ObjectsMadeInAnArenaKeepItsMemoryUntilTheLastOfThemGoes) {
  std::shared_ptr<Style> style;
  std::shared_ptr<VisualState> state;
  {
    const ObjectArena arena(256);  // small, so that the objects and lists span several blocks
    style = arena.Make<Style>(Button::kType, arena.Memory());
    state = arena.Make<VisualState>(arena.Memory());
    for (int i = 0; i < 20; ++i) {
      style->Setters().Add(arena.Make<Setter>());  // the list grows inside the arena
      style->Setters()[static_cast<std::size_t>(i)]->SetProperty(Label::FontSize);
    }
  }
  ASSERT_EQ(style->Setters().Count(), 20u);
  EXPECT_EQ(style->Setters()[19]->Property(), &Label::FontSize);

  style.reset();  // the state alone keeps the blocks now
  state->SetName("Pressed");
  state->Setters().Add(std::make_shared<Setter>());  // a heap object in an arena list
  EXPECT_EQ(state->Name(), "Pressed");
  EXPECT_EQ(state->Setters().Count(), 1u);
}

}  // namespace
}  // namespace ui
