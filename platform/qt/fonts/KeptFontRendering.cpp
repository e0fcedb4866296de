/*
 * Turns a font rendering into a small text and back, checking every field on the way in. The
 * writer puts down the header, the fingerprint and ten tab-separated fields per run; the reader
 * takes them by position and gives up on the whole text at the first one that does not fit, so a
 * caller gets a complete rendering or none.
 */
#include "platform/qt/fonts/KeptFontRendering.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

namespace qh::host {
namespace {

// The reader compares this line exactly; a change to the fields or their order needs a new one, or
// texts in the former layout could be misread.
constexpr char kHeader[] = "quill font rendering 1";
// The fields of a run's line, after the family and the weight.
constexpr int kNumbers = 8;

// Text the rules can carry as it is: UTF-8 of characters XML allows, no control characters.
bool IsXmlText(const QByteArray& text) {
  if (text.isEmpty() || !QUtf8StringView(text).isValidUtf8()) return false;
  const QList<uint> characters = QString::fromUtf8(text).toUcs4();
  return std::all_of(characters.begin(), characters.end(), [](uint c) {
    return (c >= 0x20 && c < 0x7f) || (c >= 0xa0 && c <= 0xd7ff) || (c >= 0xe000 && c <= 0xfffd) ||
           (c >= 0x10000 && c <= 0x10ffff);
  });
}

bool InRange(int value, int low, int high) {
  return value >= low && value <= high;
}

}  // namespace

QByteArray KeptFontRenderingText(const FontRendering& rendering) {
  QByteArray text = QByteArray(kHeader) + '\n' + rendering.FingerprintOf() + '\n';
  for (const FontRendering::Run& run : rendering.Runs()) {
    const FontRendering::Settings& s = run.settings;
    QList<QByteArray> fields = {QByteArray::fromStdString(run.family),
                                QByteArray::number(run.weight)};
    // Sizes 1 to 9 with hinting off, antialiasing on and the rest undecided end the line as 1 9 0
    // -1 -1 1 -1 -1.
    for (const int number : {run.fromSize, run.toSize, s.hinting, s.hintStyle, s.autohint,
                             s.antialias, s.rgba, s.lcdFilter}) {
      fields.append(QByteArray::number(number));
    }
    text += fields.join('\t') + '\n';
  }
  return text;
}

std::optional<FontRendering> ReadKeptFontRendering(const QByteArray& text) {
  QList<QByteArray> lines = text.split('\n');
  // Header, fingerprint and the final newline alone make three pieces, so a rendering without runs
  // reads back.
  if (lines.size() < 3 || lines[0] != kHeader || !lines.last().isEmpty()) return {};
  const QByteArray fingerprint = lines[1];
  if (fingerprint.size() != 64 || !std::all_of(fingerprint.begin(), fingerprint.end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) != 0;
      })) {
    return {};
  }
  std::vector<FontRendering::Run> runs;
  lines.remove(0, 2);
  lines.removeLast();
  for (const QByteArray& line : lines) {
    const QList<QByteArray> fields = line.split('\t');
    // An empty line, or a tab inside a family, gives the wrong count of fields and is refused.
    if (fields.size() != 2 + kNumbers || !IsXmlText(fields[0])) return {};
    FontRendering::Run run;
    run.family = fields[0].toStdString();
    bool ok = false;
    run.weight = fields[1].toDouble(&ok);
    if (!ok || !std::isfinite(run.weight) || run.weight < 0 || run.weight > 1000) return {};
    int numbers[kNumbers];
    for (int i = 0; i < kNumbers; ++i) {
      numbers[i] = fields[2 + i].toInt(&ok);
      if (!ok) return {};
    }
    run.fromSize = numbers[0];
    run.toSize = numbers[1];
    run.settings = {numbers[2], numbers[3], numbers[4], numbers[5], numbers[6], numbers[7]};
    const FontRendering::Settings& s = run.settings;
    // fromSize is checked first and then serves as the lower bound of toSize, so no run can end
    // before it starts.
    if (!InRange(run.fromSize, 1, FontRendering::kMaxPixelSize) ||
        !InRange(run.toSize, run.fromSize, FontRendering::kMaxPixelSize) ||
        !InRange(s.hinting, -1, 1) || !InRange(s.hintStyle, -1, 3) || !InRange(s.autohint, -1, 1) ||
        !InRange(s.antialias, -1, 1) || !InRange(s.rgba, -1, 5) || !InRange(s.lcdFilter, -1, 3)) {
      return {};
    }
    runs.push_back(std::move(run));
  }
  return FontRendering(fingerprint, std::move(runs));
}

}  // namespace qh::host
