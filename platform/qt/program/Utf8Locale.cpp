#include "platform/qt/program/Utf8Locale.h"

#include <langinfo.h>
#include <strings.h>
#include <clocale>
#include <cstdlib>
#include <string>

namespace qh::host {
namespace {

// The categories LC_ALL stands for besides LC_CTYPE: spread out, each keeps its value when
// LC_ALL can no longer override the character type.
constexpr const char* kOtherCategories[] = {
    "LC_COLLATE", "LC_MESSAGES",       "LC_MONETARY",    "LC_NUMERIC", "LC_TIME",      "LC_ADDRESS",
    "LC_NAME",    "LC_IDENTIFICATION", "LC_MEASUREMENT", "LC_PAPER",   "LC_TELEPHONE",
};

bool CharactersAreUtf8() {
  const char* codeset = ::nl_langinfo(CODESET);
  return ::strcasecmp(codeset, "UTF-8") == 0 || ::strcasecmp(codeset, "utf8") == 0;
}

// The environment's locale as the C library takes it; false where it names one the system does
// not have (then everything is "C").
bool TakeEnvironmentLocale() {
  return std::setlocale(LC_ALL, "") != nullptr;
}

}  // namespace

void UseUtf8Characters() {
  if (TakeEnvironmentLocale() && CharactersAreUtf8()) return;
  if (const char* all = std::getenv("LC_ALL"); all != nullptr && *all != '\0') {
    const std::string value = all;
    for (const char* category : kOtherCategories) ::setenv(category, value.c_str(), 1);
    ::unsetenv("LC_ALL");
  }
  std::string language = std::setlocale(LC_CTYPE, nullptr);
  language = language.substr(0, language.find_first_of(".@"));
  for (const std::string& candidate : {language + ".UTF-8", std::string("C.UTF-8")}) {
    if (std::setlocale(LC_CTYPE, candidate.c_str()) != nullptr && CharactersAreUtf8()) {
      ::setenv("LC_CTYPE", candidate.c_str(), 1);
      break;
    }
  }
  // A category the system has no locale for (LANG=xx_YY) makes the whole environment unusable
  // to the C library, and to Qt after it: then the program runs in C.UTF-8 altogether.
  if (!TakeEnvironmentLocale() || !CharactersAreUtf8()) {
    ::setenv("LC_ALL", "C.UTF-8", 1);
    TakeEnvironmentLocale();
  }
}

}  // namespace qh::host
