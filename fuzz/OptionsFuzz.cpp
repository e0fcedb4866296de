// The command line: arguments split at NUL bytes. Whatever they are, the parser gives options
// within their documented bounds, or one line of error.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/qt/program/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.emplace_back();
    } else {
      args.back() += static_cast<char>(data[i]);
    }
  }
  using namespace qh::host;
  const ParsedOptions parsed = ParseOptions(args);
  if (!parsed.error.empty()) {
    if (parsed.error.find('\n') != std::string::npos) __builtin_trap();  // one line
    return 0;
  }
  const Options& o = parsed.options;
  if (o.width < kMinSide || o.width > kMaxSide || o.height < kMinSide || o.height > kMaxSide ||
      o.taps < 0 || o.taps > kMaxTaps) {
    __builtin_trap();
  }
  return 0;
}
