#include "framework/resources/StaticResource.h"

#include "framework/resources/ResourceContext.h"
#include "framework/resources/ResourceDictionary.h"

namespace ui {
namespace {
// The two namespaces every declaration of this framework is written against.
constexpr std::string_view kUiPrefix = "";
constexpr std::string_view kUiNamespace = "quillharbor:ui";
constexpr std::string_view kMarkupPrefix = "m";
constexpr std::string_view kMarkupNamespace = "quillharbor:markup";
}  // namespace

std::string_view NamespaceResolver::Lookup(std::string_view prefix) const {
  for (const auto& [p, ns] : pairs_) {
    if (p == prefix) return ns;
  }
  return {};
}

Value ResourceLookup::ProvideValue(const ServiceContext& services) const {
  const std::size_t hash = ResourceDictionary::HashKey(key_);
  const auto* target = services.Get<TargetDescription>(ServiceKind::ValueTarget);
  if (target != nullptr) {
    for (Object* parent : target->Parents()) {
      const ResourceDictionary* resources = parent != nullptr ? parent->OwnResources() : nullptr;
      if (resources == nullptr) continue;
      if (const Value* found = resources->TryGetValue(key_, hash)) return *found;
    }
  }
  if (const ResourceContext* context = ResourceContext::Ambient()) {
    if (const ResourceDictionary* resources = context->RootResources()) {
      if (const Value* found = resources->TryGetValue(key_, hash)) return *found;
    }
  }
  const auto* holder = services.Get<PositionHolder>(ServiceKind::SourceInfo);
  throw ResourceError("no resource with key '" + std::string(key_) + "'",
                      holder != nullptr ? holder->Position() : SourcePosition{});
}

Value ResolveStatic(const ValueProvider& provider, const LookupSite& site) {
  ServiceContext services;

  ParentChain parents;
  for (Object* parent : site.parents) parents.Add(parent);

  const TargetProperty property = site.property;

  ScopeArray scopes;
  for (const ScopeRun& run : site.scopes) {
    for (int i = 0; i < run.times; ++i) scopes.Add(run.scope);
  }

  const TargetDescription target(parents, property, scopes, false);
  services.Add(ServiceKind::ValueTarget, &target);
  services.Add(ServiceKind::ReferenceProvider, &target);

  NamespaceResolver namespaces;
  namespaces.Add(kUiPrefix, kUiNamespace);
  namespaces.Add(kMarkupPrefix, kMarkupNamespace);
  const TypeResolver types(namespaces, site.module);
  services.Add(ServiceKind::TypeResolver, &types);

  const SourcePosition position = site.position;
  const PositionHolder holder(position);
  services.Add(ServiceKind::SourceInfo, &holder);

  return provider.ProvideValue(services);
}

}  // namespace ui
