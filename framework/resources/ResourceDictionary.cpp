/*
 * Stores resources and answers look-ups by text key or by target type. An addition checks for a
 * duplicate, appends the entry, sets its summary bit and then indexes it; the append must precede
 * the indexing, which works on the last entry. A look-up tests the summary, scans or probes the
 * own entries, and turns to the loaded and merged dictionaries only on a miss. Entries are not
 * removed, so probing needs no marks for deleted slots.
 */
#include "framework/resources/ResourceDictionary.h"

namespace ui {

namespace {
// Past this many entries, look-ups go through the hash index instead of a scan.
constexpr std::size_t kIndexFrom = 8;

// The shift drops low address bits that alignment tends to leave equal; the multiplication spreads
// the rest into the top six bits, which SummaryBit reads.
std::size_t HashType(const TypeInfo& type) {
  return (reinterpret_cast<std::uintptr_t>(&type) >> 4) * 0x9E3779B97F4A7C15ull;
}
}  // namespace

// Only own entries count as duplicates, so a key may shadow one in a loaded or merged dictionary.
// Appending can move the entries, so pointers from earlier look-ups may not survive it.
void ResourceDictionary::Add(std::string_view key, Value value) {
  const std::size_t hash = HashKey(key);
  if (FindOwn(key, hash) != nullptr) {
    throw ResourceError("the key '" + std::string(key) + "' is already in the dictionary");
  }
  entries_.push_back(Entry{std::string(key), nullptr, std::move(value), hash});
  keyed_ |= SummaryBit(hash);
  IndexLast();
}

void ResourceDictionary::AddImplicit(const TypeInfo& type, Value value) {
  if (FindOwnImplicit(type) != nullptr) {
    throw ResourceError("an implicit style for " + std::string(type.name) +
                        " is already in the dictionary");
  }
  const std::size_t hash = HashType(type);
  entries_.push_back(Entry{std::string(), &type, std::move(value), hash});
  implicit_ |= SummaryBit(hash);
  IndexLast();
}

void ResourceDictionary::Reserve(std::size_t entries) {
  entries_.reserve(entries);
  if (entries >= kIndexFrom) Rehash(entries);
}

void ResourceDictionary::Rehash(std::size_t capacity) {
  // The size stays a power of two, as the masks in Place and FindOwnWhere need. At least half the
  // slots stay free: 8 entries get 16 slots, 9 get 32.
  std::size_t size = 16;
  while (size < 2 * capacity) size *= 2;
  if (size <= slots_.size()) return;
  slots_.assign(size, 0);
  for (std::size_t i = 0; i < entries_.size(); ++i) Place(i);
}

void ResourceDictionary::Place(std::size_t entry) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = entries_[entry].hash & mask;
  while (slots_[slot] != 0) slot = (slot + 1) & mask;
  slots_[slot] = static_cast<std::uint32_t>(entry + 1);
}

void ResourceDictionary::IndexLast() {
  const std::size_t count = entries_.size();
  if (slots_.empty() && count < kIndexFrom) return;  // small: scanned
  if (2 * count > slots_.size()) {
    Rehash(count);  // places every entry, this one included
  } else {
    Place(count - 1);
  }
}

template <class Match>
inline const Value* ResourceDictionary::FindOwnWhere(std::size_t hash, Match&& match) const {
  if (slots_.empty()) {
    for (const Entry& e : entries_) {
      if (e.hash == hash && match(e)) return &e.value;
    }
    return nullptr;
  }
  const std::size_t mask = slots_.size() - 1;
  // Stops at a free slot, which exists because the index is at most half full.
  for (std::size_t slot = hash & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
    const Entry& e = entries_[slots_[slot] - 1];
    if (e.hash == hash && match(e)) return &e.value;
  }
  return nullptr;
}

const Value* ResourceDictionary::ProbeKeyed(std::string_view key, std::size_t hash) const {
  // An implicit entry's key is empty, so without the first test it could answer a look-up for an
  // empty key.
  return FindOwnWhere(hash, [key](const Entry& e) { return !e.IsImplicit() && e.key == key; });
}

const Value* ResourceDictionary::FindOwnImplicit(const TypeInfo& type) const {
  const std::size_t hash = HashType(type);
  if ((implicit_ & SummaryBit(hash)) == 0) return nullptr;
  return FindOwnWhere(hash, [&type](const Entry& e) { return e.implicitType == &type; });
}

template <class FindIn>
inline const Value* ResourceDictionary::SearchBeyondOwn(FindIn&& findIn) const {
  if (loaded_) {
    if (const Value* found = findIn(*loaded_)) return found;
  }
  // The test comes before the decrement, so the unsigned index is safe at zero: three dictionaries
  // are visited as 2, 1, 0.
  for (std::size_t i = merged_.Count(); i-- > 0;) {
    if (const Value* found = findIn(*merged_[i])) return found;
  }
  return nullptr;
}

const Value* ResourceDictionary::FindBeyondOwn(std::string_view key, std::size_t hash) const {
  return SearchBeyondOwn([&](const ResourceDictionary& d) { return d.Find(key, hash); });
}

const Value* ResourceDictionary::FindImplicit(const TypeInfo& type) const {
  if (const Value* own = FindOwnImplicit(type)) return own;
  return SearchBeyondOwn([&](const ResourceDictionary& d) { return d.FindImplicit(type); });
}

void ResourceDictionary::SetAndLoadSource(const Uri& uri, std::string_view resourcePath,
                                          const CodeModule& module, SourcePosition position) {
  // Looked up before anything is assigned, so an unknown path throws with the source and the
  // loaded dictionary unchanged.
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
