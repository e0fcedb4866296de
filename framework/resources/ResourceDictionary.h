#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/core/Errors.h"
#include "framework/core/ObjectList.h"
#include "framework/core/Value.h"
#include "framework/resources/Uri.h"

namespace ui {

class Style;

// Resources under text keys, kept in insertion order. Look-ups search the dictionary's own
// entries, then the dictionary loaded from its source, then the merged dictionaries, the last
// merged first. Implicit styles are filed under a key made from their target type.
class ResourceDictionary : public Object {
  UI_OBJECT(ResourceDictionary, Object)

 public:
  struct Entry {
    std::string key;
    Value value;
  };

  // Throws ResourceError when the key is already present; nothing is replaced.
  void Add(std::string_view key, Value value);
  // Files `style` under its target type, for elements of that type to pick up.
  void Add(std::shared_ptr<Style> style);

  // Searches the whole dictionary as described above; null when the key is found nowhere.
  const Value* TryGetValue(std::string_view key) const;
  bool ContainsKey(std::string_view key) const { return TryGetValue(key) != nullptr; }
  // The implicit style of exactly this type, wherever in the dictionary it is.
  std::shared_ptr<Style> FindImplicitStyle(const TypeInfo& type) const;
  static std::string ImplicitStyleKey(const TypeInfo& type);

  // Own entries only, in insertion order.
  std::size_t Count() const { return entries_.size(); }
  const std::vector<Entry>& Entries() const { return entries_; }

  ObjectList<ResourceDictionary>& MergedDictionaries() { return merged_; }
  const ObjectList<ResourceDictionary>& MergedDictionaries() const { return merged_; }

  // Loads the dictionary bundled under `resourcePath` in `module` and presents its entries as
  // this dictionary's; `position` is the place of the reference, for errors.
  void SetAndLoadSource(const Uri& uri, std::string_view resourcePath, const CodeModule& module,
                        SourcePosition position);
  void SetSource(const Uri& uri) { source_ = uri; }
  const std::optional<Uri>& Source() const { return source_; }
  const std::shared_ptr<ResourceDictionary>& LoadedDictionary() const { return loaded_; }

  const ResourceDictionary* OwnResources() const override { return this; }

 private:
  const Value* FindOwn(std::string_view key) const;

  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
  ObjectList<ResourceDictionary> merged_;
  std::optional<Uri> source_;
  std::shared_ptr<ResourceDictionary> loaded_;
};

}  // namespace ui
