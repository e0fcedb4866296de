/*
 * Checks how resources are stored and found. A ResourceDictionary answers from its own entries,
 * then from its merged dictionaries, the last added first; ResolveStatic walks a chain of parent
 * objects and falls back to the resources of the living Application. A failed lookup carries the
 * source position it was given, and a value provider receives the parents, name scopes, module and
 * position of the reference through its services. NameScope registration and the conversions of
 * Color are covered too. The Lookup helper builds the reference for the simple cases, and
 * RecordingProvider captures what a provider sees.
 */
#include <gtest/gtest.h>

#include "framework/core/Brush.h"
#include "framework/core/Color.h"
#include "framework/elements/Button.h"
#include "framework/elements/Label.h"
#include "framework/hosting/Application.h"
#include "framework/resources/ResourceDictionary.h"
#include "framework/resources/StaticResource.h"
#include "framework/styling/Style.h"

namespace ui {
namespace {

// Resolves a key as a reference on a brush's colour would. The chain lists the parents from the
// nearest outwards, and the position comes back in the error if the key is missing. The scope and
// the arrays live only for this call, while the chain's objects belong to the caller.
Value Lookup(std::string_view key, std::initializer_list<Object*> chain, SourcePosition at) {
  ResourceLookup lookup;
  lookup.SetKey(key);
  NameScope scope;
  std::vector<Object*> parents(chain);
  // A run names a scope and how many times in a row it stands, so this gives two entries of the
  // same scope.
  const ScopeRun scopes[] = {{&scope, 2}};
  return ResolveStatic(lookup, {.parents = parents,
                                .property = &SolidColorBrush::ColorProperty,
                                .scopes = scopes,
                                .module = kFrameworkModule,
                                .position = at});
}

TEST(ResourceDictionary, KeepsInsertionOrderAndRefusesDuplicateKeys) {
  ResourceDictionary d;
  d.Add("b", 1.0);
  d.Add("a", 2.0);
  EXPECT_THROW(d.Add("b", 3.0), ResourceError);
  // The refused third Add must leave no trace, neither in the count nor in the order.
  ASSERT_EQ(d.Count(), 2u);
  EXPECT_EQ(d.Entries()[0].key, "b");
  EXPECT_EQ(d.Entries()[1].key, "a");
  EXPECT_EQ(*d.TryGetValue("b"), Value(1.0));  // the first value stays
}

TEST(ResourceDictionary, SearchesOwnEntriesThenMergedLastFirst) {
  auto first = std::make_shared<ResourceDictionary>();
  auto second = std::make_shared<ResourceDictionary>();
  first->Add("shared", std::string("first"));
  first->Add("onlyFirst", 1);
  second->Add("shared", std::string("second"));
  ResourceDictionary root;
  root.MergedDictionaries().Add(first);
  root.MergedDictionaries().Add(second);
  EXPECT_EQ(root.TryGetValue("shared")->Text(), "second");
  // The second dictionary lacks this key, so the search goes on to the first.
  EXPECT_EQ(*root.TryGetValue("onlyFirst"), Value(1));
  // An own entry outranks the merged ones even when it is added after them.
  root.Add("shared", std::string("own"));
  EXPECT_EQ(root.TryGetValue("shared")->Text(), "own");
  EXPECT_EQ(root.TryGetValue("missing"), nullptr);
  // Only own entries count: one here, although the three dictionaries hold four between them.
  EXPECT_EQ(root.Count(), 1u);
}

TEST(ResourceDictionary, FilesOneImplicitStylePerTypeApartFromTextKeys) {
  ResourceDictionary d;
  auto style = std::make_shared<Style>(Label::kType);
  AddImplicitStyle(d, style);
  // The type is the key, so a different Style object for the same type is still a duplicate.
  EXPECT_THROW(AddImplicitStyle(d, std::make_shared<Style>(Label::kType)), ResourceError);
  d.Add(std::string(Label::kType.name), 1);  // a text key never meets an implicit style
  EXPECT_EQ(FindImplicitStyle(d, Label::kType), style);
  EXPECT_EQ(FindImplicitStyle(d, Button::kType), nullptr);
  // The implicit style and the text key share one count, and the refused style is not in it.
  EXPECT_EQ(d.Count(), 2u);
}

TEST(ResourceDictionary, LargeDictionariesFindEveryKeyWhetherReservedOrGrown) {
  // Growing step by step and reserving up front must end in the same lookups, the same refusal of
  // duplicates and the same order.
  for (const bool reserve : {false, true}) {
    ResourceDictionary d;
    if (reserve) d.Reserve(100);
    for (int i = 0; i < 100; ++i) d.Add("key" + std::to_string(i), i);
    for (int i = 0; i < 100; ++i) {
      // The value equals the number in the key, so a lookup that landed on another entry would
      // show.
      const Value* found = d.TryGetValue("key" + std::to_string(i));
      ASSERT_NE(found, nullptr) << i;
      EXPECT_EQ(*found, Value(i));
    }
    EXPECT_EQ(d.TryGetValue("key100"), nullptr);
    EXPECT_THROW(d.Add("key57", 0), ResourceError);
    EXPECT_EQ(d.Entries()[57].key, "key57");  // insertion order kept
  }
}

TEST(ResourceDictionary, TellsApartKeysWhoseHashesShareTheirTopBits) {
  // Keys are first sifted by the top bits of their hashes: a key that shares them with a
  // present key, but is not it, is still not found, here and in a merged dictionary.
  const auto topBits = [](std::string_view key) {
    // Leaves the top six bits of the hash, a number from 0 to 63. With a 64-bit size_t the shift
    // is 58.
    return ResourceDictionary::HashKey(key) >> (std::numeric_limits<std::size_t>::digits - 6);
  };
  std::string twin;
  // The twin is searched for at run time, so the test needs no fixed key that depends on the
  // platform's hash. The loop ends at the first candidate whose six bits match those of "present".
  for (int i = 0; twin.empty(); ++i) {
    const std::string candidate = "twin" + std::to_string(i);
    if (topBits(candidate) == topBits("present")) twin = candidate;
  }
  auto merged = std::make_shared<ResourceDictionary>();
  merged->Add("present", 1);
  ResourceDictionary root;
  root.MergedDictionaries().Add(merged);
  // The root has no entries of its own, so its answers come through the merged dictionary.
  const ResourceDictionary* const searched[] = {merged.get(), &root};
  for (const ResourceDictionary* d : searched) {
    EXPECT_EQ(*d->TryGetValue("present"), Value(1));
    EXPECT_EQ(d->TryGetValue(twin), nullptr) << twin;
  }
  // Added after the root has merged this dictionary and been searched, the key must still be found
  // through the root: nothing the root keeps for sifting may go stale.
  merged->Add(twin, 2);
  EXPECT_EQ(*root.TryGetValue(twin), Value(2));
}

TEST(NameScope, RefusesASecondRegistrationOfAName) {
  NameScope scope;
  auto a = std::make_shared<SolidColorBrush>();
  scope.RegisterName("a", a);
  EXPECT_THROW(scope.RegisterName("a", std::make_shared<SolidColorBrush>()), ResourceError);
  // The scope still gives the first object, so the refused registration did not replace it.
  EXPECT_EQ(scope.FindByName("a"), a.get());
}

TEST(StaticLookup, FindsKeyInParentChainBeforeApplicationResources) {
  // The application is never passed to Lookup. Its resources are found because it is alive, so it
  // has to outlast the lookups below.
  Application app;
  auto appResources = std::make_shared<ResourceDictionary>();
  auto appColor = Color::FromRgb(0x112233);
  appResources->Add("c", Value(appColor));
  appResources->Add("onlyApp", Value(appColor));
  app.SetResources(appResources);

  ResourceDictionary local;
  auto localColor = Color::FromRgb(0x445566);
  local.Add("c", Value(localColor));
  // The brush stands first in the chain but is no dictionary, so the lookup has to pass over it to
  // reach the local one.
  SolidColorBrush brush;

  // Both dictionaries hold "c", and the one in the chain wins. Comparing object addresses shows
  // which entry was found, and that the colour object itself is handed back.
  EXPECT_EQ(Lookup("c", {&brush, &local}, At(1, 2)).RawObject(), localColor.get());
  EXPECT_EQ(Lookup("onlyApp", {&brush, &local}, At(1, 2)).RawObject(), appColor.get());
}

TEST(StaticLookup, TheAmbientContextIsTheNewestAliveWhicheverEndsFirst) {
  // Kept instead of assuming null, so the last check holds whatever context was current when the
  // test began.
  const ResourceContext* before = ResourceContext::Ambient();
  // Held by pointers, because locals could only end in reverse order, and the test needs the
  // middle and the oldest to end first.
  auto first = std::make_unique<Application>();
  auto second = std::make_unique<Application>();
  auto third = std::make_unique<Application>();
  EXPECT_EQ(ResourceContext::Ambient(), third.get());
  second.reset();  // one in the middle ends
  EXPECT_EQ(ResourceContext::Ambient(), third.get());
  third.reset();
  // The second has already ended, so the context falls back past it to the first.
  EXPECT_EQ(ResourceContext::Ambient(), first.get());
  auto fourth = std::make_unique<Application>();
  EXPECT_EQ(ResourceContext::Ambient(), fourth.get());
  first.reset();  // the oldest ends
  EXPECT_EQ(ResourceContext::Ambient(), fourth.get());
  fourth.reset();
  EXPECT_EQ(ResourceContext::Ambient(), before);
}

TEST(StaticLookup, MissingKeyFailsWithItsPosition) {
  ResourceDictionary local;
  SolidColorBrush brush;
  try {
    // The local dictionary is empty and this test creates no application, so the key is nowhere to
    // be found.
    Lookup("nowhere", {&brush, &local}, At(31, 43));
    FAIL() << "expected a resource error";
  } catch (const ResourceError& e) {
    EXPECT_EQ(e.Position(), At(31, 43));
    EXPECT_STREQ(e.what(), "line 31, column 43: no resource with key 'nowhere'");
  }
}

TEST(Color, HexChannelsAreEightBitValuesOver255) {
  auto c = Color::FromRgb(0x512BD4);
  // 0x51 is 81. The comparison is exact, so the channel must be the float quotient itself, with no
  // other rounding on the way.
  EXPECT_EQ(c->Red(), 81.0f / 255.0f);
  EXPECT_FLOAT_EQ(c->Red(), 0.31764707f);
  EXPECT_EQ(c->Alpha(), 1.0f);
  EXPECT_EQ(c->ToHex(), "#512BD4");
  // The opaque colour above prints six digits; one with no alpha prints eight, so it cannot be
  // mistaken for opaque black.
  EXPECT_EQ(Colors::Transparent->ToHex(), "#00000000");
  // The predefined colours are opaque white and black.
  EXPECT_EQ(Colors::White->ToArgb32(), 0xFFFFFFFFu);
  // Alpha is the top byte: opaque black is 0xFF000000, while transparent is zero throughout.
  EXPECT_EQ(Colors::Black->ToArgb32(), 0xFF000000u);
  EXPECT_EQ(Colors::Transparent->ToArgb32(), 0x00000000u);
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

// Records what a value provider is given.
struct RecordingProvider final : ValueProvider {
  // The fields are mutable because ProvideValue is const and still has to record what it saw.
  mutable std::vector<Object*> parents;
  mutable std::vector<NameScope*> scopes;
  // This and the next pointer serve only to compare addresses; the test never reads through them
  // after the call.
  mutable const void* valueTarget = nullptr;
  mutable const void* referenceProvider = nullptr;
  mutable std::size_t namespaces = 0;
  mutable const CodeModule* module = nullptr;
  mutable SourcePosition position;
  // Starts as the opposite of what the test expects, so a false afterwards proves that it was
  // written.
  mutable bool ignoreParents = true;
  Value ProvideValue(const ServiceContext& services) const override {
    const auto* target = services.Get<TargetDescription>(ServiceKind::ValueTarget);
    // The services are used without null checks, so a reference that lacks one of them breaks here
    // instead of failing an expectation.
    valueTarget = target;
    referenceProvider = services.Get<TargetDescription>(ServiceKind::ReferenceProvider);
    parents.assign(target->Parents().begin(), target->Parents().end());
    // The scopes are appended one by one, so a second call without this would add to the first
    // one's list. The parents need no clearing, since assign replaces them.
    scopes.clear();
    for (std::size_t i = 0; i < target->Scopes().Count(); ++i)
      scopes.push_back(target->Scopes()[i]);
    ignoreParents = target->IgnoreParents();
    const auto* types = services.Get<TypeResolver>(ServiceKind::TypeResolver);
    namespaces = types->Namespaces().Count();
    module = &types->Module();
    position = services.Get<PositionHolder>(ServiceKind::SourceInfo)->Position();
    return Value(7.0);
  }
};

TEST(StaticLookup, ProvidersAreGivenEveryServiceOfTheReference) {
  RecordingProvider provider;
  NameScope inner, outer;
  SolidColorBrush target;
  ResourceDictionary root;
  Object* const parents[] = {&target, &root};
  const ScopeRun scopes[] = {{&inner, 3}, {&outer, 2}};
  const Value v = ResolveStatic(provider, {.parents = parents,
                                           .property = &SolidColorBrush::ColorProperty,
                                           .scopes = scopes,
                                           .module = kFrameworkModule,
                                           .position = At(44, 43)});
  // The provider's number comes back as it is, although the property named is a colour: resolving
  // does not convert it.
  EXPECT_EQ(v, Value(7.0));
  EXPECT_EQ(provider.parents, (std::vector<Object*>{&target, &root}));
  EXPECT_EQ(provider.scopes, (std::vector<NameScope*>{&inner, &inner, &inner, &outer, &outer}));
  // Both pointers start as null, so the equality below would prove nothing without this.
  EXPECT_NE(provider.valueTarget, nullptr);
  EXPECT_EQ(provider.valueTarget, provider.referenceProvider);  // one object under two kinds
  EXPECT_FALSE(provider.ignoreParents);
  EXPECT_EQ(provider.namespaces, 2u);
  // Compared by address: the provider must see the very module that was passed in, not a copy.
  EXPECT_EQ(provider.module, &kFrameworkModule);
  EXPECT_EQ(provider.position, At(44, 43));
}

}  // namespace
}  // namespace ui
