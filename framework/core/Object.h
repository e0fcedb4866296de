#pragma once

#include <memory>
#include <string_view>

namespace ui {

class Object;
class ResourceDictionary;
class ThemedValue;

// A unit of code that declares types and carries their bundled resources: the framework is
// one, the application another. Resource paths are resolved against the module that declares
// a type.
class CodeModule {
 public:
  using ResourceFactory = std::shared_ptr<ResourceDictionary> (*)();
  struct ResourceEntry {
    std::string_view path;
    ResourceFactory create;
  };

  constexpr CodeModule(std::string_view name, const ResourceEntry* resources, std::size_t count)
      : name_(name), resources_(resources), resourceCount_(count) {}

  constexpr std::string_view Name() const { return name_; }
  // The factory of the dictionary bundled under `path`, or null when the module has none.
  ResourceFactory FindResource(std::string_view path) const;

 private:
  std::string_view name_;
  const ResourceEntry* resources_;
  std::size_t resourceCount_;
};

// The framework's own module.
extern const CodeModule kFrameworkModule;

// A member of a class found by its declaring type and name, for declarations that target a
// plain member rather than a bindable property.
struct MemberInfo {
  std::string_view name;
};

// Runtime descriptor of a class: its name, its base, the module that declares it and, for
// classes the framework may instantiate by type (pages, applications, delegates), a factory.
struct TypeInfo {
  std::string_view name;
  const TypeInfo* base = nullptr;
  const CodeModule* module = &kFrameworkModule;
  std::shared_ptr<Object> (*create)() = nullptr;
  const MemberInfo* members = nullptr;
  std::size_t memberCount = 0;

  // True when this type is `other` or derives from it.
  constexpr bool IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base) {
      if (t == &other) return true;
    }
    return false;
  }

  // The member declared by this type under `name`, or null.
  constexpr const MemberInfo* FindMember(std::string_view memberName) const {
    for (std::size_t i = 0; i < memberCount; ++i) {
      if (members[i].name == memberName) return &members[i];
    }
    return nullptr;
  }
};

template <class T>
std::shared_ptr<Object> CreateInstance() {
  return std::make_shared<T>();
}

// Root of every framework object. Objects are shared: identity matters (a colour stored in two
// places is one colour), so they live behind std::shared_ptr.
class Object : public std::enable_shared_from_this<Object> {
 public:
  static constexpr TypeInfo kType{"Object"};

  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  virtual const TypeInfo& Type() const { return kType; }
  // The resources an object holds for static look-ups along a parent chain, if any.
  virtual const ResourceDictionary* OwnResources() const { return nullptr; }
  // This object as a value that follows the appearance, if it is one. Asked on every property
  // read, so it is a virtual call rather than a dynamic_cast.
  virtual const ThemedValue* AsThemed() const { return nullptr; }

  // Expires when this object is destroyed, however it is owned (a stack object, a member, a
  // shared object still under construction): what subscriptions tied to it watch.
  std::weak_ptr<const void> LifetimeToken() const {
    if (!lifetime_) lifetime_ = std::make_shared<char>();
    return lifetime_;
  }

 private:
  mutable std::shared_ptr<const void> lifetime_;  // made when first asked for
};

using ObjectPtr = std::shared_ptr<Object>;

template <class T>
constexpr const TypeInfo& TypeOf() {
  return T::kType;
}

// Declares the descriptor and the Type() override of a framework class.
#define UI_OBJECT(Class, Base)                                 \
 public:                                                       \
  static constexpr ::ui::TypeInfo kType{#Class, &Base::kType}; \
  const ::ui::TypeInfo& Type() const override {                \
    return kType;                                              \
  }

// Declares the descriptor of a class that a module declares and the framework may create by
// type (applications, delegates, pages, bundled dictionaries).
// The arguments are names, not expressions.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define UI_CREATABLE(Class, Base, Module)                              \
 public:                                                               \
  static constexpr ::ui::TypeInfo kType{#Class, &Base::kType, &Module, \
                                        &::ui::CreateInstance<Class>}; \
  const ::ui::TypeInfo& Type() const override {                        \
    return kType;                                                      \
  }
// NOLINTEND(bugprone-macro-parentheses)

}  // namespace ui
