#pragma once

#include <span>

namespace qh::host {

// The SHA-256 digest of an embedded bundle file ("folder/name"), in hexadecimal.
struct BundleDigest {
  const char* file;
  const char* sha256;
};

// The digests of the embedded bundle's files, taken when the program was built
// (cmake/BundleDigests.cmake).
std::span<const BundleDigest> EmbeddedBundleDigests();

}  // namespace qh::host
