#include "framework/resources/ResourceDictionary.h"

#include "framework/styling/Style.h"

namespace ui {

void ResourceDictionary::Add(std::string_view key, Value value) {
  const std::size_t hash = HashKey(key);
  if (FindOwn(key, hash) != nullptr) {
    throw ResourceError("the key '" + std::string(key) + "' is already in the dictionary");
  }
  entries_.push_back(Entry{std::string(key), nullptr, std::move(value), hash});
}

void ResourceDictionary::Add(std::shared_ptr<Style> style) {
  const TypeInfo& type = style->TargetType();
  if (FindOwnImplicit(type) != nullptr) {
    throw ResourceError("an implicit style for " + std::string(type.name) +
                        " is already in the dictionary");
  }
  entries_.push_back(Entry{std::string(), &type, Value(std::move(style)), 0});
}

const Value* ResourceDictionary::FindOwn(std::string_view key, std::size_t hash) const {
  for (const Entry& e : entries_) {
    if (e.hash == hash && !e.IsImplicit() && e.key == key) return &e.value;
  }
  return nullptr;
}

const Value* ResourceDictionary::FindOwnImplicit(const TypeInfo& type) const {
  for (const Entry& e : entries_) {
    if (e.implicitType == &type) return &e.value;
  }
  return nullptr;
}

const Value* ResourceDictionary::Find(std::string_view key, std::size_t hash) const {
  if (const Value* own = FindOwn(key, hash)) return own;
  if (loaded_) {
    if (const Value* found = loaded_->Find(key, hash)) return found;
  }
  for (std::size_t i = merged_.Count(); i-- > 0;) {
    if (const Value* found = merged_[i]->Find(key, hash)) return found;
  }
  return nullptr;
}

const Value* ResourceDictionary::FindImplicit(const TypeInfo& type) const {
  if (const Value* own = FindOwnImplicit(type)) return own;
  if (loaded_) {
    if (const Value* found = loaded_->FindImplicit(type)) return found;
  }
  for (std::size_t i = merged_.Count(); i-- > 0;) {
    if (const Value* found = merged_[i]->FindImplicit(type)) return found;
  }
  return nullptr;
}

std::shared_ptr<Style> ResourceDictionary::FindImplicitStyle(const TypeInfo& type) const {
  const Value* found = FindImplicit(type);
  return found != nullptr ? found->As<Style>() : nullptr;
}

void ResourceDictionary::SetAndLoadSource(const Uri& uri, std::string_view resourcePath,
                                          const CodeModule& module, SourcePosition position) {
  const CodeModule::ResourceFactory create = module.FindResource(resourcePath);
  if (create == nullptr) {
    throw ResourceError("no resource dictionary at '" + std::string(resourcePath) + "' in module " +
                            std::string(module.Name()),
                        position);
  }
  source_ = uri;
  loaded_ = create();
}

}  // namespace ui
