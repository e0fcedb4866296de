#pragma once

namespace qh::host {

// Loads the system's and the user's font configuration, and the fonts they name, the way
// fontconfig's own start does, minus one step: that start also parses every template in the
// shared conf.avail folder, only to keep their descriptions for configuration tools. On a
// Debian desktop that is a third of fontconfig's start. Afterwards fontconfig's start is a
// no-op when Qt first asks for fonts. Call it before the first font is used; when anything
// here fails, nothing is set and fontconfig starts as usual.
void LoadFontConfiguration();

}  // namespace qh::host
