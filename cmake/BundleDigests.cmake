# Writes OUTPUT, a C++ table of the SHA-256 digest of each embedded bundle file, taken when the
# program is built, so that a start knows what its bundle holds without reading it.
#
#   cmake -DOUTPUT=file.cpp -DFILES=folder/name=path|folder/name=path -P BundleDigests.cmake
string(REPLACE "|" ";" files "${FILES}")
set(rows "")
foreach(entry IN LISTS files)
  string(FIND "${entry}" "=" eq)
  string(SUBSTRING "${entry}" 0 ${eq} name)
  math(EXPR from "${eq} + 1")
  string(SUBSTRING "${entry}" ${from} -1 path)
  file(SHA256 "${path}" digest)
  string(APPEND rows "    {\"${name}\", \"${digest}\"},\n")
endforeach()
set(text "// Written by cmake/BundleDigests.cmake when the program is built.
#include \"platform/qt/program/BundleDigests.h\"

namespace qh::host {

namespace {
constexpr BundleDigest kDigests[] = {
${rows}};
}  // namespace

std::span<const BundleDigest> EmbeddedBundleDigests() {
  return kDigests;
}

}  // namespace qh::host
")
# Written only when it changed, so that nothing is compiled again for nothing.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${text}")
