/*
 * Defines the application's code module and the table that pairs each bundled dictionary's path
 * with a function building it, so the table itself constructs no dictionary until an entry is
 * called.
 */
#include "resources/QuillharborModule.h"

#include "resources/PaletteResources.h"
#include "resources/StyleResources.h"

namespace qh {
namespace {

template <class Dictionary>
std::shared_ptr<ui::ResourceDictionary> Load() {
  return std::make_shared<Dictionary>();
}

constexpr ui::CodeModule::ResourceEntry kBundledDictionaries[] = {
    {kPaletteResourcePath, &Load<PaletteResources>},
    {kStylesResourcePath, &Load<StyleResources>},
};

}  // namespace

const ui::CodeModule kQuillharborModule{"QuillharborIOS", kBundledDictionaries,
                                        std::size(kBundledDictionaries)};

}  // namespace qh
