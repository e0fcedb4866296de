#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "platform/qt/FontConfiguration.h"

namespace qh::host {
namespace {

std::set<std::string> ConfigFiles(FcConfig* config) {
  std::set<std::string> files;
  FcStrList* list = FcConfigGetConfigFiles(config);
  while (const FcChar8* file = FcStrListNext(list))
    files.insert(reinterpret_cast<const char*>(file));
  FcStrListDone(list);
  return files;
}

int SystemFontCount(FcConfig* config) {
  const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
  return fonts != nullptr ? fonts->nfont : -1;
}

std::string Match(FcConfig* config, const char* family) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcChar8* name = nullptr;
  std::string found;
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch) {
    found = reinterpret_cast<const char*>(name);
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return found;
}

// The quicker start must leave fontconfig as its own start would: the same enabled files, the
// same fonts and the same rules. It runs in a child process, as fontconfig's configuration is
// the process's own.
TEST(FontConfiguration, IsWhatFontconfigsOwnStartLoads) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        LoadFontConfiguration();
        FcConfig* ours = FcConfigGetCurrent();
        FcConfig* theirs = FcInitLoadConfigAndFonts();
        const bool same = theirs != nullptr && ConfigFiles(ours) == ConfigFiles(theirs) &&
                          SystemFontCount(ours) > 0 &&
                          SystemFontCount(ours) == SystemFontCount(theirs) &&
                          Match(ours, "sans-serif") == Match(theirs, "sans-serif") &&
                          Match(ours, "Helvetica") == Match(theirs, "Helvetica");
        std::exit(same ? 0 : 3);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace qh::host
