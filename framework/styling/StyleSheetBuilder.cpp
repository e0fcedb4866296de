#include "framework/styling/StyleSheetBuilder.h"

#include <array>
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

struct BuiltGroupList {
  const SetterValue* row = nullptr;
  std::shared_ptr<VisualStateGroup> group;
  std::shared_ptr<VisualStateGroupList> list;
  std::span<BuiltState> states;
  NameScope* scope = nullptr;
};

// The objects outside a setter, out to the sheet, and the scopes in effect there: what every
// look-up of one setter shares.
struct Enclosure {
  std::array<Object*, 8> parents{};
  std::size_t parentCount = 0;
  NameScope* innerScope = nullptr;
  int innerTimes = 0;
  std::array<ScopeRun, 2> outerScopes{};
};

class Builder {
 public:
  Builder(ResourceDictionary& sheet, std::span<const StyleRow> styles, const CodeModule& module)
      : sheet_(sheet), styles_(styles), module_(module), arena_(ArenaBytes(Count(styles))) {}

  void Run() {
    Create();
    CreateNameScopes();
    Assign();
  }

 private:
  // Phase 1: every object, children before their parents, in declaration order.
  void Create() {
    const SheetCounts counts = Count(styles_);
    lookups_ = std::make_unique<ResourceLookup[]>(2 * counts.pairs + counts.lookups);
    setters_.resize(counts.setters);
    stateSetters_.resize(counts.stateSetters);
    states_.resize(counts.states);
    lists_.resize(counts.groupLists);
    built_.reserve(styles_.size());

    std::size_t next = 0;
    for (const StyleRow& style : styles_) {
      for (const SetterRow& row : style.Setters()) {
        BuiltSetter& built = setters_[next++];
        built.row = &row;
        if (row.value.source == ValueSource::States) CreateGroupList(row.value);
        CreateSetter(built);
      }
      built_.push_back(arena_.Make<Style>(*style.target));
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
      state.state = arena_.Make<VisualState>();
      state.state->Setters().Reserve(state.setters.size());
    }
    list.group = arena_.Make<VisualStateGroup>();
    list.group->States().Reserve(list.states.size());
    list.list = arena_.Make<VisualStateGroupList>();
  }

  // Phase 2: the sheet's scope, then one per setter, each group list's right after its
  // setter's, holding the group's and the states' names.
  void CreateNameScopes() {
    scopes_ = std::make_unique<NameScope[]>(1 + setters_.size() + lists_.size());
    std::size_t next = 0;
    sheetScope_ = &scopes_[next++];
    setterScopes_.resize(setters_.size());
    std::size_t list = 0;
    for (std::size_t i = 0; i < setters_.size(); ++i) {
      setterScopes_[i] = &scopes_[next++];
      if (setters_[i].row->value.source != ValueSource::States) continue;
      BuiltGroupList& built = lists_[list++];
      built.scope = &scopes_[next++];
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
          AssignGroupList(lists_[list++], built, style, *setterScopes_[next]);
        } else {
          Enclosure outer;
          outer.parents[outer.parentCount++] = &style;
          outer.parents[outer.parentCount++] = &sheet_;
          outer.innerScope = setterScopes_[next];
          outer.innerTimes = 2;
          outer.outerScopes = {ScopeRun{sheetScope_, 2}, ScopeRun{nullptr, 0}};
          AssignValue(built, outer);
        }
        style.Setters().Add(built.setter);
      }
      if (row.key.empty()) {
        AddImplicitStyle(sheet_, built_[s]);
      } else {
        sheet_.Add(row.key, Value(built_[s]));
      }
    }
  }

  void AssignGroupList(BuiltGroupList& built, BuiltSetter& styleSetter, Style& style,
                       NameScope& styleSetterScope) {
    built.group->SetName(built.row->light);
    for (BuiltState& state : built.states) {
      state.state->SetName(state.row->name);
      for (BuiltSetter& setter : state.setters) {
        setter.setter->SetProperty(*setter.row->property);
        Enclosure outer;
        for (Object* o :
             std::initializer_list<Object*>{state.state.get(), built.group.get(), built.list.get(),
                                            styleSetter.setter.get(), &style, &sheet_}) {
          outer.parents[outer.parentCount++] = o;
        }
        outer.innerScope = built.scope;
        outer.innerTimes = state.setters.size() > 1 ? 5 : 4;
        outer.outerScopes = {ScopeRun{&styleSetterScope, 2}, ScopeRun{sheetScope_, 2}};
        AssignValue(setter, outer);
        state.state->Setters().Add(setter.setter);
      }
      built.group->States().Add(state.state);
    }
    built.list->Add(built.group);
    styleSetter.setter->SetValue(Value(built.list));
  }

  // Resolves `provider` for a target on the setter itself (innermost null) or one level inside
  // it (a pair member), with the enclosing objects and scopes of `outer`.
  Value Resolve(const ValueProvider& provider, Object* innermost, Setter& setter,
                const Enclosure& outer, TargetProperty property, SourcePosition at) {
    std::array<Object*, 10> parents{};
    std::size_t n = 0;
    if (innermost != nullptr) parents[n++] = innermost;
    parents[n++] = &setter;
    for (std::size_t i = 0; i < outer.parentCount; ++i) parents[n++] = outer.parents[i];

    const int extra = innermost != nullptr ? 1 : 0;
    const ScopeRun scopes[] = {
        {outer.innerScope, outer.innerTimes + extra}, outer.outerScopes[0], outer.outerScopes[1]};
    const std::size_t scopeCount = outer.outerScopes[1].times > 0 ? 3 : 2;
    return ResolveStatic(provider, {.parents = std::span(parents.data(), n),
                                    .property = property,
                                    .scopes = std::span(scopes, scopeCount),
                                    .module = module_,
                                    .position = at});
  }

  void AssignValue(BuiltSetter& built, const Enclosure& outer) {
    static const MemberInfo* const kLight = LightDarkPair::kType.FindMember("Light");
    static const MemberInfo* const kDark = LightDarkPair::kType.FindMember("Dark");
    static const MemberInfo* const kSetterValue = Setter::kType.FindMember("Value");

    const SetterValue& v = built.row->value;
    Setter& setter = *built.setter;
    switch (v.source) {
      case ValueSource::Pair: {
        LightDarkPair& pair = *built.pair;
        built.light->SetKey(v.light);
        pair.SetLight(Resolve(*built.light, &pair, setter, outer, kLight, built.row->at));
        built.dark->SetKey(v.dark);
        pair.SetDark(Resolve(*built.dark, &pair, setter, outer, kDark, built.row->at));
        setter.SetValue(Resolve(pair, nullptr, setter, outer, kSetterValue, built.row->at));
        break;
      }
      case ValueSource::Lookup:
        built.light->SetKey(v.light);
        setter.SetValue(Resolve(*built.light, nullptr, setter, outer, kSetterValue, built.row->at));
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

  // About what the sheet's objects take, with their control blocks; more is fetched if needed.
  static std::size_t ArenaBytes(const SheetCounts& n) {
    const std::size_t objects = n.setters + n.stateSetters + n.pairs + n.groupLists * 2 + n.states;
    return 160 * objects + 4096;
  }

  ObjectArena arena_;
  std::unique_ptr<ResourceLookup[]> lookups_;
  std::size_t lookupCount_ = 0;
  std::vector<BuiltSetter> setters_;
  std::vector<BuiltSetter> stateSetters_;
  std::vector<BuiltState> states_;
  std::vector<BuiltGroupList> lists_;
  std::vector<std::shared_ptr<Style>> built_;
  std::size_t listCount_ = 0, stateCount_ = 0, stateSetterCount_ = 0;

  std::unique_ptr<NameScope[]> scopes_;
  NameScope* sheetScope_ = nullptr;
  std::vector<NameScope*> setterScopes_;
};

}  // namespace

void BuildStyleSheet(ResourceDictionary& sheet, std::span<const StyleRow> styles,
                     const CodeModule& module) {
  Builder(sheet, styles, module).Run();
}

}  // namespace ui::sheet
