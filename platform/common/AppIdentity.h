#pragma once

#include <string>
#include <string_view>

namespace qh::host {

// Who the program is: everything a host says or names that belongs to the app. The app's main
// hands it to the host; its views name text that lasts as long as the program (literals).
struct AppIdentity {
  std::string_view program;   // the executable's name, and the start of its messages
  std::string_view title;     // the app's name as people read it
  std::string_view id;        // reverse-domain id: the desktop entry's file name
  std::string_view version;   // the app's version, as --version says it
  std::string_view delegate;  // class name of the app's delegate, made by name at launch
};

// "<program>: ", the start of each line the program says on standard error.
inline std::string MessagePrefix(const AppIdentity& app) {
  return std::string(app.program) + ": ";
}

// The environment variable that names a folder to read the bundle from instead of the one built
// in: the program's name upper-cased, each character but a letter or digit made '_', and
// "_BUNDLE" after it.
inline std::string BundleVariable(const AppIdentity& app) {
  std::string name;
  name.reserve(app.program.size() + 7);
  for (const char c : app.program) {
    if (c >= 'a' && c <= 'z') {
      name += static_cast<char>(c - 'a' + 'A');
    } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      name += c;
    } else {
      name += '_';
    }
  }
  return name + "_BUNDLE";
}

}  // namespace qh::host
