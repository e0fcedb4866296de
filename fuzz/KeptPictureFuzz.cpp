// A picture's first rendering, kept in the user's cache, read back. What the reader takes must
// write back as it was.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "platform/qt/pictures/KeptPicture.h"
#include "platform/qt/program/ProgramIdentity.h"

// The pictures are kept by this app's program, as the seeds were: their first line names it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qh::host::SetProgramIdentity({.program = "quillharbor",
                                .title = "Quillharbor",
                                .id = "org.quillharbor.Quillharbor",
                                .version = "1.0.0",
                                .delegate = "AppDelegate"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString file = QStringLiteral("lighthouse.svg");
  const QByteArray identity = "sha256 0123";
  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const auto read = qh::host::KeptPicture::Parse(text, file, identity);
  if (!read) return 0;
  const auto again = qh::host::KeptPicture::Parse(
      qh::host::KeptPicture::Text(file, identity, *read), file, identity);
  if (!again || again->situation != read->situation || again->target != read->target ||
      again->pixels != read->pixels) {
    __builtin_trap();
  }
  return 0;
}
