#include "framework/styling/StyleSheetBuilder.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

#include "framework/resources/StaticResource.h"
#include "framework/styling/LightDarkPair.h"
#include "framework/styling/ObjectArena.h"
#include "framework/styling/Style.h"
#include "framework/styling/VisualStates.h"

namespace ui::sheet {
namespace {

// What the creation phase made for one setter row.
struct BuiltSetter {
  const SetterRow* row = nullptr;
  ResourceLookup* light = nullptr;  // the look-up of a single colour, or a pair's light member
  ResourceLookup* dark = nullptr;
  std::shared_ptr<LightDarkPair> pair;
  std::shared_ptr<Setter> setter;
};

struct BuiltState {
  const StateRow* row = nullptr;
  std::shared_ptr<VisualState> state;
  std::span<BuiltSetter> setters;
};

// A value a look-up found, under its key.
struct Found {
  std::string_view key;
  std::size_t hash;
  Value value;
};

struct BuiltGroupList {
  const SetterValue* row = nullptr;
  std::shared_ptr<VisualStateGroup> group;
  std::shared_ptr<VisualStateGroupList> list;
  std::span<BuiltState> states;
  std::shared_ptr<NameScope> scope;
};

// Where the look-ups of one setter stand: the chain of objects from the setter out to the sheet,
// with slot 0 left for the pair a member's look-up stands in, and the scopes in effect there.
// Built once per setter and read in place by each of its look-ups.
struct Enclosure {
  std::array<Object*, 10> chain{};
  std::size_t count = 0;
  std::array<ScopeRun, 3> scopes{};
  std::size_t scopeCount = 0;
  int innerTimes = 0;  // the innermost scope's entries for a look-up on the setter itself

  Enclosure(Setter& setter, std::initializer_list<Object*> outside, ScopeRun inner,
            std::initializer_list<ScopeRun> outer)
      : innerTimes(inner.times) {
    chain[1] = &setter;
    count = 2;
    for (Object* o : outside) chain[count++] = o;
    scopes[scopeCount++] = inner;
    for (const ScopeRun& run : outer) scopes[scopeCount++] = run;
  }
};

class Builder {
 public:
  Builder(ResourceDictionary& sheet, std::span<const StyleRow> styles, const CodeModule& module)
      : sheet_(sheet),
        styles_(styles),
        module_(module),
        counts_(Count(styles)),
        arena_(ArenaBytes(counts_)),
        scratch_(ScratchBytes(counts_, styles.size())) {}

  void Run() {
    Create();
    CreateNameScopes();
    Assign();
  }

 private:
  // Phase 1: every object, children before their parents, in declaration order.
  void Create() {
    lookups_ = std::make_unique<ResourceLookup[]>(LookUps(counts_));
    setters_.resize(counts_.setters);
    stateSetters_.resize(counts_.stateSetters);
    states_.resize(counts_.states);
    lists_.resize(counts_.groupLists);
    built_.reserve(styles_.size());
    found_.reserve(LookUps(counts_));

    std::size_t next = 0;
    for (const StyleRow& style : styles_) {
      for (const SetterRow& row : style.Setters()) {
        BuiltSetter& built = setters_[next++];
        built.row = &row;
        if (row.value.source == ValueSource::States) CreateGroupList(row.value);
        CreateSetter(built);
      }
      built_.push_back(arena_.Make<Style>(*style.target, arena_.Memory()));
      built_.back()->Setters().Reserve(style.setterCount);
    }
  }

  void CreateSetter(BuiltSetter& built) {
    switch (built.row->value.source) {
      case ValueSource::Pair:
        built.light = &lookups_[lookupCount_++];
        built.dark = &lookups_[lookupCount_++];
        built.pair = arena_.Make<LightDarkPair>();
        break;
      case ValueSource::Lookup:
        built.light = &lookups_[lookupCount_++];
        break;
      default:
        break;
    }
    built.setter = arena_.Make<Setter>();
  }

  void CreateGroupList(const SetterValue& value) {
    BuiltGroupList& list = lists_[listCount_++];
    list.row = &value;
    list.states = std::span(states_).subspan(stateCount_, value.stateCount);
    stateCount_ += value.stateCount;
    for (std::size_t s = 0; s < value.stateCount; ++s) {
      BuiltState& state = list.states[s];
      state.row = &value.states[s];
      state.setters = std::span(stateSetters_).subspan(stateSetterCount_, state.row->setterCount);
      stateSetterCount_ += state.row->setterCount;
      for (std::size_t i = 0; i < state.setters.size(); ++i) {
        state.setters[i].row = &state.row->setters[i];
        CreateSetter(state.setters[i]);
      }
      state.state = arena_.Make<VisualState>(arena_.Memory());
      state.state->Setters().Reserve(state.setters.size());
    }
    list.group = arena_.Make<VisualStateGroup>(arena_.Memory());
    list.group->States().Reserve(list.states.size());
    list.list = arena_.Make<VisualStateGroupList>(arena_.Memory());
  }

  // Phase 2: the name scopes. Neither the sheet nor a setter declares a name of its own, so
  // theirs are empty: one empty scope stands for the sheet's and another for every setter's.
  // Each group list's holds the group's and the states' names.
  void CreateNameScopes() {
    for (BuiltGroupList& built : lists_) {
      built.scope = scratch_.Make<NameScope>(scratch_.Memory());
      built.scope->Reserve(1 + built.states.size());
      built.scope->RegisterName(built.row->light, built.group);
      for (const BuiltState& state : built.states) {
        built.scope->RegisterName(state.row->name, state.state);
      }
    }
  }

  // Phase 3: values in declaration order; each style joins the sheet right after its last
  // setter.
  void Assign() {
    sheet_.Reserve(sheet_.Count() + styles_.size());
    std::size_t next = 0;
    std::size_t list = 0;
    for (std::size_t s = 0; s < styles_.size(); ++s) {
      const StyleRow& row = styles_[s];
      Style& style = *built_[s];
      if (row.appliesToDerived) style.SetAppliesToDerivedTypes(true);
      for (std::size_t i = 0; i < row.setterCount; ++i, ++next) {
        BuiltSetter& built = setters_[next];
        built.setter->SetProperty(*built.row->property);
        if (built.row->value.source == ValueSource::States) {
          AssignGroupList(lists_[list++], built, style);
        } else {
          Enclosure outer(*built.setter, {&style, &sheet_}, {&setterScope_, 2},
                          {{&sheetScope_, 2}});
          AssignValue(built, outer);
        }
        style.Setters().Add(std::move(built.setter));
      }
      // The sheet owns what the builder made from here on.
      if (row.key.empty()) {
        AddImplicitStyle(sheet_, std::move(built_[s]));
      } else {
        sheet_.Add(row.key, Value(std::move(built_[s])));
        std::erase_if(found_, [&row](const Found& found) { return found.key == row.key; });
      }
    }
  }

  void AssignGroupList(BuiltGroupList& built, BuiltSetter& styleSetter, Style& style) {
    built.group->SetName(built.row->light);
    for (BuiltState& state : built.states) {
      state.state->SetName(state.row->name);
      for (BuiltSetter& setter : state.setters) {
        setter.setter->SetProperty(*setter.row->property);
        Enclosure outer(*setter.setter,
                        {state.state.get(), built.group.get(), built.list.get(),
                         styleSetter.setter.get(), &style, &sheet_},
                        {built.scope.get(), state.setters.size() > 1 ? 5 : 4},
                        {{&setterScope_, 2}, {&sheetScope_, 2}});
        AssignValue(setter, outer);
        state.state->Setters().Add(std::move(setter.setter));
      }
      built.group->States().Add(std::move(state.state));
    }
    built.list->Add(std::move(built.group));
    styleSetter.setter->SetValue(Value(std::move(built.list)));
  }

  // Resolves `provider` for a target on the setter itself (member null) or on a pair member
  // (member the pair), reading the chain and scopes of `outer` in place.
  Value Resolve(const ValueProvider& provider, Object* member, Enclosure& outer,
                TargetProperty property, SourcePosition at) {
    const std::size_t first = member != nullptr ? 0 : 1;
    outer.chain[0] = member;
    outer.scopes[0].times = outer.innerTimes + (member != nullptr ? 1 : 0);
    return ResolveStatic(provider,
                         {.parents = std::span(outer.chain.data() + first, outer.count - first),
                          .property = property,
                          .scopes = std::span(outer.scopes.data(), outer.scopeCount),
                          .module = module_,
                          .position = at});
  }

  // A key that an earlier row looked up gives what that row found, without searching again: a
  // theme names a few palette keys from many rows, and while the sheet is built nothing in scope
  // changes but the sheet's own keyed entries, each of which drops what was found under its key.
  Value LookUp(ResourceLookup& lookup, std::string_view key, std::size_t hash, Object* member,
               Enclosure& outer, TargetProperty property, SourcePosition at) {
    for (const Found& found : found_) {
      if (found.hash == hash && found.key == key) return found.value;
    }
    lookup.SetTableKey(key, hash);
    Value value = Resolve(lookup, member, outer, property, at);
    found_.push_back({key, hash, value});
    return value;
  }

  void AssignValue(BuiltSetter& built, Enclosure& outer) {
    static constexpr const MemberInfo* kLight = LightDarkPair::kType.FindMember("Light");
    static constexpr const MemberInfo* kDark = LightDarkPair::kType.FindMember("Dark");
    static constexpr const MemberInfo* kSetterValue = Setter::kType.FindMember("Value");

    const SetterValue& v = built.row->value;
    Setter& setter = *built.setter;
    switch (v.source) {
      case ValueSource::Pair: {
        LightDarkPair& pair = *built.pair;
        pair.SetLight(
            LookUp(*built.light, v.light, v.lightHash, &pair, outer, kLight, built.row->at));
        pair.SetDark(LookUp(*built.dark, v.dark, v.darkHash, &pair, outer, kDark, built.row->at));
        setter.SetValue(Resolve(pair, nullptr, outer, kSetterValue, built.row->at));
        break;
      }
      case ValueSource::Lookup:
        setter.SetValue(LookUp(*built.light, v.light, v.lightHash, nullptr, outer, kSetterValue,
                               built.row->at));
        break;
      case ValueSource::PresetColor:
        setter.SetValue(Value(*v.presetColor));
        break;
      case ValueSource::Text:
        setter.SetValue(Value(v.light));
        break;
      case ValueSource::Double:
        setter.SetValue(Value(v.first));
        break;
      case ValueSource::Single:
        setter.SetValue(Value(static_cast<float>(v.first)));
        break;
      case ValueSource::Int32:
        setter.SetValue(Value(v.integer));
        break;
      case ValueSource::Bool:
        setter.SetValue(Value(v.integer != 0));
        break;
      case ValueSource::Enum:
        setter.SetValue(Value(EnumValue{v.enumType, v.integer}));
        break;
      case ValueSource::Placement:
        setter.SetValue(Value(*v.presetPlacement));
        break;
      case ValueSource::Spacing:
        setter.SetValue(Value(v.count == 1 ? Thickness(v.first) : Thickness(v.first, v.second)));
        break;
      case ValueSource::Point:
        setter.SetValue(Value(Point{v.first, v.second}));
        break;
      case ValueSource::NewObject:
        setter.SetValue(Value(v.create()));
        break;
      case ValueSource::States:
        break;  // assigned by AssignGroupList
    }
  }

  ResourceDictionary& sheet_;
  std::span<const StyleRow> styles_;
  const CodeModule& module_;
  const SheetCounts counts_;

  // About what the sheet's objects take, with their control blocks and their lists of setters,
  // states and groups; more is fetched if needed.
  static std::size_t ArenaBytes(const SheetCounts& n) {
    const std::size_t objects = n.setters + n.stateSetters + n.pairs + n.groupLists * 2 + n.states;
    const std::size_t listed = n.setters + n.stateSetters + n.states + n.groupLists;
    return 160 * objects + sizeof(std::shared_ptr<Object>) * listed + 4096;
  }

  ObjectArena arena_;

  // The look-ups the rows make: one for each member of a pair, one for each single look-up.
  static std::size_t LookUps(const SheetCounts& n) { return 2 * n.pairs + n.lookups; }

  // The builder's own working memory, in one block that goes with the builder: what the
  // phases record about each row, what the look-ups found, and the group lists' name scopes.
  static std::size_t ScratchBytes(const SheetCounts& n, std::size_t styles) {
    const std::size_t names = n.groupLists + n.states;
    return sizeof(BuiltSetter) * (n.setters + n.stateSetters) + sizeof(BuiltState) * n.states +
           sizeof(Found) * LookUps(n) + (sizeof(BuiltGroupList) + 160) * n.groupLists +
           sizeof(std::pair<std::string, ObjectPtr>) * names +
           sizeof(std::shared_ptr<Style>) * styles + 1024;
  }
  template <class T>
  using ScratchList = std::vector<T, ListAllocator<T>>;
  template <class T>
  ScratchList<T> Scratch() const {
    return ScratchList<T>(ListAllocator<T>(scratch_.Memory()));
  }

  ObjectArena scratch_;
  std::unique_ptr<ResourceLookup[]> lookups_;
  std::size_t lookupCount_ = 0;
  ScratchList<BuiltSetter> setters_ = Scratch<BuiltSetter>();
  ScratchList<BuiltSetter> stateSetters_ = Scratch<BuiltSetter>();
  ScratchList<BuiltState> states_ = Scratch<BuiltState>();
  ScratchList<BuiltGroupList> lists_ = Scratch<BuiltGroupList>();
  ScratchList<std::shared_ptr<Style>> built_ = Scratch<std::shared_ptr<Style>>();
  ScratchList<Found> found_ = Scratch<Found>();
  std::size_t listCount_ = 0, stateCount_ = 0, stateSetterCount_ = 0;

  NameScope sheetScope_;
  NameScope setterScope_;
};

}  // namespace

void BuildStyleSheet(ResourceDictionary& sheet, std::span<const StyleRow> styles,
                     const CodeModule& module) {
  Builder(sheet, styles, module).Run();
}

}  // namespace ui::sheet
