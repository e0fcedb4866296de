#include "framework/resources/ResourceDictionary.h"

#include "framework/styling/Style.h"

namespace ui {

void ResourceDictionary::Add(std::string_view key, Value value) {
  if (index_.find(key) != index_.end()) {
    throw ResourceError("the key '" + std::string(key) + "' is already in the dictionary");
  }
  index_.emplace(std::string(key), entries_.size());
  entries_.push_back(Entry{std::string(key), std::move(value)});
}

void ResourceDictionary::Add(std::shared_ptr<Style> style) {
  const std::string key = ImplicitStyleKey(style->TargetType());
  Add(key, Value(std::move(style)));
}

std::string ResourceDictionary::ImplicitStyleKey(const TypeInfo& type) {
  std::string key("implicit:");
  key += type.name;
  return key;
}

const Value* ResourceDictionary::FindOwn(std::string_view key) const {
  const auto it = index_.find(key);
  return it != index_.end() ? &entries_[it->second].value : nullptr;
}

const Value* ResourceDictionary::TryGetValue(std::string_view key) const {
  if (const Value* own = FindOwn(key)) return own;
  if (loaded_) {
    if (const Value* found = loaded_->TryGetValue(key)) return found;
  }
  for (std::size_t i = merged_.Count(); i-- > 0;) {
    if (const Value* found = merged_[i]->TryGetValue(key)) return found;
  }
  return nullptr;
}

std::shared_ptr<Style> ResourceDictionary::FindImplicitStyle(const TypeInfo& type) const {
  const Value* found = TryGetValue(ImplicitStyleKey(type));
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
