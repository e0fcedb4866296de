// The settings portal's answer: a value of any type, wrapped in any depth of variants. Whatever
// comes, it stands for light or dark, and nothing else happens.
#include <QDBusVariant>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstddef>
#include <cstdint>

#include "platform/qt/appearance/SystemAppearance.h"

namespace {
// A value built from the bytes: the first says what it is, the rest is its content.
QVariant ValueOf(const std::uint8_t* data, std::size_t size, int depth = 0) {
  if (size == 0) return QVariant();
  const std::uint8_t kind = data[0] % 8;
  const std::uint8_t* rest = data + 1;
  const std::size_t left = size - 1;
  std::uint32_t number = 0;
  for (std::size_t i = 0; i < left && i < 4; ++i) number = number << 8 | rest[i];
  switch (kind) {
    case 0:
      return QVariant(number);
    case 1:
      return QVariant(static_cast<int>(number));
    case 2:
      return QVariant(static_cast<double>(number) / 3.0);
    case 3:
      return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(rest), left));
    case 4:
      return QVariant(number % 2 == 0);
    case 5:
    case 6:
      if (depth > 64) return QVariant();
      return QVariant::fromValue(QDBusVariant(ValueOf(rest, left, depth + 1)));
    default: {
      QVariantList list;
      if (depth <= 64)
        list << ValueOf(rest, left / 2, depth + 1)
             << ValueOf(rest + left / 2, left - left / 2, depth + 1);
      return list;
    }
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ui::Appearance appearance =
      qh::host::SystemAppearance::FromPortalValue(ValueOf(data, size));
  if (appearance != ui::Appearance::Light && appearance != ui::Appearance::Dark) __builtin_trap();
  return 0;
}
