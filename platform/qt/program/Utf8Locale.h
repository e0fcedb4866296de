#pragma once

// Qt handles text as UTF-8 and wants a locale that says so; without one (no LANG, LC_ALL=C: a
// fresh system, a container, a service), Qt 6.8 switches by itself and says so in four lines on
// standard error, before anything of the program's own.
namespace qh::host {

// Makes the environment's character type UTF-8 when the locale it names is not, keeping every
// other category as the environment says: the language's own UTF-8 variant where it exists
// (de_DE.UTF-8 for de_DE.ISO-8859-1), else C.UTF-8. Call it first, before Qt starts; it only
// changes the process's environment, which Qt reads when it starts.
void UseUtf8Characters();

}  // namespace qh::host
