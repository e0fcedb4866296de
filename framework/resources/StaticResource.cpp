/*
 * Resolves a static resource reference to the value it stands for. ResolveStatic sets up the
 * services on its own stack and hands them to the provider; ResourceLookup reads the target's
 * parents and the source position back from them. The first dictionary found to hold the key wins,
 * and a miss everywhere ends in an exception.
 */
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
constexpr NamespaceResolver::Pair kNamespaces[] = {{kUiPrefix, kUiNamespace},
                                                   {kMarkupPrefix, kMarkupNamespace}};
}  // namespace

std::string_view NamespaceResolver::Lookup(std::string_view prefix) const {
  for (const auto& [p, ns] : pairs_) {
    if (p == prefix) return ns;
  }
  return {};
}

Value ResourceLookup::ProvideValue(const ServiceContext& services) const {
  // Get casts without checking, so the type asked for here must be the one ResolveStatic added
  // under this kind.
  const auto* target = services.Get<TargetDescription>(ServiceKind::ValueTarget);
  if (target != nullptr) {
    for (Object* parent : target->Parents()) {
      // A null parent, or one without resources, is passed over rather than ending the search.
      const ResourceDictionary* resources = parent != nullptr ? parent->OwnResources() : nullptr;
      if (resources == nullptr) continue;
      if (const Value* found = resources->TryGetValue(key_, hash_)) return *found;
    }
  }
  if (const ResourceContext* context = ResourceContext::Ambient()) {
    if (const ResourceDictionary* resources = context->RootResources()) {
      if (const Value* found = resources->TryGetValue(key_, hash_)) return *found;
    }
  }
  const auto* holder = services.Get<PositionHolder>(ServiceKind::SourceInfo);
  throw ResourceError("no resource with key '" + std::string(key_) + "'",
                      holder != nullptr ? holder->Position() : SourcePosition{});
}

Value ResolveStatic(const ValueProvider& provider, const LookupSite& site) {
  // The context stores bare addresses, so each service is a named local that lives until
  // ProvideValue has returned.
  ServiceContext services;
  // Every service reads the caller's arrays in place: nothing is copied per look-up.
  const TargetDescription target(site.parents, site.property, ScopeArray(site.scopes), false);
  services.Add(ServiceKind::ValueTarget, &target);
  services.Add(ServiceKind::ReferenceProvider, &target);

  const NamespaceResolver namespaces(kNamespaces);
  const TypeResolver types(namespaces, site.module);
  services.Add(ServiceKind::TypeResolver, &types);

  const PositionHolder holder(site.position);
  services.Add(ServiceKind::SourceInfo, &holder);

  return provider.ProvideValue(services);
}

}  // namespace ui
