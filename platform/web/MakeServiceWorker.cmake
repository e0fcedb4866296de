# Writes the site's service worker from its template: the list of the site's files, and a cache
# name made from their contents, so that a new build replaces what a phone keeps.
#   cmake -DSITE=<dir> -DTEMPLATE=<sw.js> -DQH_APP_PROGRAM_JSON=<program, as in a JSON string> -P MakeServiceWorker.cmake
# The cache is named after the program, so that two apps served from one origin keep apart.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
# The compressed copies are the same files to the browser, which never asks for them by name.
list(FILTER files EXCLUDE REGEX "\\.(br|gz)$")
list(SORT files)
set(contents "")
set(list "'./'")
foreach(f IN LISTS files)
  file(SHA256 ${SITE}/${f} digest)
  string(APPEND contents "${f}:${digest}\n")
  string(APPEND list ", './${f}'")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 QH_SITE_VERSION)
set(QH_SITE_FILES ${list})
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
