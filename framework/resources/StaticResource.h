#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "framework/core/BindableProperty.h"
#include "framework/core/Errors.h"
#include "framework/core/Value.h"
#include "framework/resources/NameScope.h"
#include "framework/resources/ResourceDictionary.h"

// The machinery of a static resource look-up: a declaration asks for a value by key while it is
// being built, and the framework answers from the resources in scope at that moment. The
// objects here live only for the duration of one look-up, so they sit on the caller's stack.

namespace ui {

// A run of equal entries of a scope array.
struct ScopeRun {
  NameScope* scope;
  int times;
};

// Objects from the target outwards to the root of the declarations: the caller's array, read in
// place.
using ParentChain = std::span<Object* const>;

// Name scopes, innermost first: the caller's runs of equal entries, read in place rather than
// copied out one entry at a time.
class ScopeArray {
 public:
  explicit ScopeArray(std::span<const ScopeRun> runs) : runs_(runs) {}
  std::size_t Count() const {
    std::size_t count = 0;
    for (const ScopeRun& run : runs_) count += static_cast<std::size_t>(run.times);
    return count;
  }
  // The entry at `i`; null past the end.
  NameScope* operator[](std::size_t i) const {
    for (const ScopeRun& run : runs_) {
      if (i < static_cast<std::size_t>(run.times)) return run.scope;
      i -= static_cast<std::size_t>(run.times);
    }
    return nullptr;
  }
  std::span<const ScopeRun> Runs() const { return runs_; }

 private:
  std::span<const ScopeRun> runs_;
};

// The property or plain member that receives a looked-up value.
using TargetProperty = std::variant<const BindableProperty*, const MemberInfo*>;

// Where the value goes: the parent chain, the target property and the scopes in effect.
class TargetDescription {
 public:
  TargetDescription(ParentChain parents, TargetProperty property, ScopeArray scopes,
                    bool ignoreParents)
      : parents_(parents), property_(property), scopes_(scopes), ignoreParents_(ignoreParents) {}

  ParentChain Parents() const { return parents_; }
  const TargetProperty& Property() const { return property_; }
  const ScopeArray& Scopes() const { return scopes_; }
  bool IgnoreParents() const { return ignoreParents_; }

 private:
  ParentChain parents_;
  TargetProperty property_;
  ScopeArray scopes_;
  bool ignoreParents_;
};

// Prefixes of the declarations, mapped to the namespaces they stand for.
class NamespaceResolver {
 public:
  using Pair = std::pair<std::string_view, std::string_view>;
  explicit NamespaceResolver(std::span<const Pair> pairs) : pairs_(pairs) {}
  // The namespace of `prefix`, or empty when it is not declared.
  std::string_view Lookup(std::string_view prefix) const;
  std::size_t Count() const { return pairs_.size(); }

 private:
  std::span<const Pair> pairs_;
};

// Resolves type names of the declarations against their namespaces and code module.
class TypeResolver {
 public:
  TypeResolver(const NamespaceResolver& namespaces, const CodeModule& module)
      : namespaces_(namespaces), module_(module) {}
  const NamespaceResolver& Namespaces() const { return namespaces_; }
  const CodeModule& Module() const { return module_; }

 private:
  const NamespaceResolver& namespaces_;
  const CodeModule& module_;
};

// Refers to the source position of the reference being resolved.
class PositionHolder {
 public:
  explicit PositionHolder(const SourcePosition& position) : position_(position) {}
  const SourcePosition& Position() const { return position_; }

 private:
  const SourcePosition& position_;
};

// The services a value provider may ask for while it resolves.
enum class ServiceKind : std::uint8_t { ValueTarget, ReferenceProvider, TypeResolver, SourceInfo };

class ServiceContext {
 public:
  void Add(ServiceKind kind, const void* service) { services_[Index(kind)] = service; }
  template <class T>
  const T* Get(ServiceKind kind) const {
    return static_cast<const T*>(services_[Index(kind)]);
  }

 private:
  static std::size_t Index(ServiceKind kind) { return static_cast<std::size_t>(kind); }
  std::array<const void*, 4> services_{};
};

// Something a declaration holds in place of a value, which yields the value when resolved.
class ValueProvider {
 public:
  virtual Value ProvideValue(const ServiceContext& services) const = 0;

 protected:
  ~ValueProvider() = default;
};

// A static resource reference: the value stored under a key in the resources in scope.
class ResourceLookup final : public ValueProvider {
 public:
  ResourceLookup() = default;
  // Not copied: its key may be a view of its own copy of the text.
  ResourceLookup(const ResourceLookup&) = delete;
  ResourceLookup& operator=(const ResourceLookup&) = delete;

  void SetKey(std::string_view key) {
    owned_.assign(key);
    key_ = owned_;
    hash_ = ResourceDictionary::HashKey(key_);
  }
  // A key declared in a table, with its hash computed when the program was compiled: its text
  // outlives every look-up, so it is referred to rather than copied.
  void SetTableKey(std::string_view key, std::size_t hash) {
    key_ = key;
    hash_ = hash;
  }
  std::string_view Key() const { return key_; }

  // Searches the parent chain innermost first (every member that holds resources), then the
  // resources of the application being built or run (the ambient resource context). Throws
  // ResourceError with the reference's position when the key is found nowhere.
  Value ProvideValue(const ServiceContext& services) const override;

 private:
  std::string owned_;  // the key, when it was given as text of the caller's
  std::string_view key_;
  std::size_t hash_ = ResourceDictionary::HashKey({});
};

// What a caller knows about one reference.
struct LookupSite {
  std::span<Object* const> parents;  // the target first, the root last
  TargetProperty property;
  std::span<const ScopeRun> scopes;  // innermost first
  const CodeModule& module;          // of the root's class
  SourcePosition position;
};

// Builds the services of `site` and resolves `provider` against them. The caller assigns the
// result to the target, unconverted.
Value ResolveStatic(const ValueProvider& provider, const LookupSite& site);

}  // namespace ui
