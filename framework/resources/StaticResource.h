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

// The machinery of a static resource look-up: a declaration asks for a value by key while it is
// being built, and the framework answers from the resources in scope at that moment. The
// objects here live only for the duration of one look-up, so they sit on the caller's stack.

namespace ui {

// Fixed-capacity array for the short, bounded arrays a look-up builds.
template <class T, std::size_t N>
class InlineArray {
 public:
  void Add(T item) {
    if (size_ == N) throw std::length_error("look-up array is full");
    items_[size_++] = item;
  }
  std::size_t Count() const { return size_; }
  const T& operator[](std::size_t i) const { return items_[i]; }
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + size_; }

 private:
  std::array<T, N> items_;  // only the first size_ are ever read
  std::size_t size_ = 0;
};

// Objects from the target outwards to the root of the declarations.
using ParentChain = InlineArray<Object*, 10>;
// Name scopes, innermost first.
using ScopeArray = InlineArray<NameScope*, 12>;

// The property or plain member that receives a looked-up value.
using TargetProperty = std::variant<const BindableProperty*, const MemberInfo*>;

// Where the value goes: the parent chain, the target property and the scopes in effect.
class TargetDescription {
 public:
  TargetDescription(const ParentChain& parents, TargetProperty property, const ScopeArray& scopes,
                    bool ignoreParents)
      : parents_(parents), property_(property), scopes_(scopes), ignoreParents_(ignoreParents) {}

  const ParentChain& Parents() const { return parents_; }
  const TargetProperty& Property() const { return property_; }
  const ScopeArray& Scopes() const { return scopes_; }
  bool IgnoreParents() const { return ignoreParents_; }

 private:
  const ParentChain& parents_;
  TargetProperty property_;
  const ScopeArray& scopes_;
  bool ignoreParents_;
};

// Prefixes of the declarations, mapped to the namespaces they stand for.
class NamespaceResolver {
 public:
  void Add(std::string_view prefix, std::string_view ns) { pairs_.Add({prefix, ns}); }
  // The namespace of `prefix`, or empty when it is not declared.
  std::string_view Lookup(std::string_view prefix) const;
  std::size_t Count() const { return pairs_.Count(); }

 private:
  InlineArray<std::pair<std::string_view, std::string_view>, 4> pairs_;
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
  void SetKey(std::string_view key) { key_.assign(key); }
  std::string_view Key() const { return key_; }

  // Searches the parent chain innermost first (every member that holds resources), then the
  // resources of the application being built or run (the ambient resource context). Throws
  // ResourceError with the reference's position when the key is found nowhere.
  Value ProvideValue(const ServiceContext& services) const override;

 private:
  std::string key_;
};

// A run of equal entries of a scope array.
struct ScopeRun {
  NameScope* scope;
  int times;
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
