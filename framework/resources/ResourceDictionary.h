#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Errors.h"
#include "framework/core/ObjectList.h"
#include "framework/core/Value.h"
#include "framework/resources/Uri.h"

namespace ui {

// Resources under text keys, kept in insertion order. Look-ups search the dictionary's own
// entries, then the dictionary loaded from its source, then the merged dictionaries, the last
// merged first. Implicit entries (the styles that dress every element of a type) are filed
// under their target type instead of a text key.
//
// Entries sit in one flat array with their keys' hashes; past a few entries an open-addressing
// index of entry numbers finds them without a scan. No node per entry, no key copied twice. A
// bit per entry in a 64-bit summary of the hashes turns most misses away before either: a look-up
// passes through dictionaries that do not hold its key (a style sheet's, on the way to the
// palette) more often than it ends in one.
class ResourceDictionary : public Object {
  UI_OBJECT(ResourceDictionary, Object)

 public:
  struct Entry {
    std::string key;                         // empty for an implicit style
    const TypeInfo* implicitType = nullptr;  // the target type of an implicit style
    Value value;
    std::size_t hash = 0;
    bool IsImplicit() const { return implicitType != nullptr; }
  };

  // Throws ResourceError when the key is already present; nothing is replaced.
  void Add(std::string_view key, Value value);
  // Files `value` under `type`, for elements of that type to pick up. Throws ResourceError
  // when the dictionary already holds an implicit entry for that type.
  void AddImplicit(const TypeInfo& type, Value value);
  void Reserve(std::size_t entries);

  // Searches the whole dictionary as described above; null when the key is found nowhere.
  const Value* TryGetValue(std::string_view key) const { return Find(key, HashKey(key)); }
  // The same with the key's hash computed once by the caller, for searches of several
  // dictionaries.
  const Value* TryGetValue(std::string_view key, std::size_t hash) const { return Find(key, hash); }
  // FNV-1a, so that a key declared in a table is hashed when the program is compiled.
  static constexpr std::size_t HashKey(std::string_view key) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : key) {
      hash ^= static_cast<unsigned char>(c);
      hash *= 0x100000001b3ull;
    }
    return static_cast<std::size_t>(hash);
  }
  bool ContainsKey(std::string_view key) const { return TryGetValue(key) != nullptr; }
  // The implicit entry of exactly this type, wherever in the dictionary it is, or null.
  const Value* FindImplicit(const TypeInfo& type) const;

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
  // Inline up to the own entries' summary: most dictionaries a look-up passes through hold
  // nothing it asks for and nothing merged.
  const Value* Find(std::string_view key, std::size_t hash) const {
    if (const Value* own = FindOwn(key, hash)) return own;
    if (loaded_ == nullptr && merged_.Count() == 0) return nullptr;
    return FindBeyondOwn(key, hash);
  }
  const Value* FindBeyondOwn(std::string_view key, std::size_t hash) const;
  const Value* FindOwn(std::string_view key, std::size_t hash) const {
    return (keyed_ & SummaryBit(hash)) != 0 ? ProbeKeyed(key, hash) : nullptr;
  }
  const Value* ProbeKeyed(std::string_view key, std::size_t hash) const;
  const Value* FindOwnImplicit(const TypeInfo& type) const;
  // After the own entries: the loaded source, then the merged dictionaries, last merged first;
  // `findIn` searches each whole.
  template <class FindIn>
  const Value* SearchBeyondOwn(FindIn&& findIn) const;
  template <class Match>
  const Value* FindOwnWhere(std::size_t hash, Match&& match) const;
  void IndexLast();
  void Rehash(std::size_t capacity);
  void Place(std::size_t entry);
  // The summary bit of a hash: its top six bits pick one of 64 (of a 32-bit hash too, as on
  // WebAssembly).
  static constexpr std::uint64_t SummaryBit(std::size_t hash) {
    return std::uint64_t{1} << (hash >> (std::numeric_limits<std::size_t>::digits - 6));
  }

  std::vector<Entry> entries_;
  std::uint64_t keyed_ = 0;           // summary of the keyed entries' hashes
  std::uint64_t implicit_ = 0;        // and of the implicit ones'
  std::vector<std::uint32_t> slots_;  // entry number + 1, or 0 for a free slot
  ObjectList<ResourceDictionary> merged_;
  std::optional<Uri> source_;
  std::shared_ptr<ResourceDictionary> loaded_;
};

}  // namespace ui
