#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

namespace qh::host {

// Whether the reader asked their desktop for reduced motion: what moves for no other reason
// than to show that something goes on (a busy indicator's spin) then stands still. One per
// process, as the desktop's setting is; motion is allowed until the desktop says otherwise.
class MotionPreference final : public QObject {
  Q_OBJECT

 public:
  static MotionPreference& Instance();

  bool Reduced() const { return reduced_; }
  void SetReduced(bool reduced);

  // What a desktop setting says of motion, if it is one that does: the portal's
  // org.freedesktop.appearance reduced-motion (1 asks for reduced motion), or GNOME's
  // org.gnome.desktop.interface enable-animations (false does).
  static std::optional<bool> ReducedFromSetting(const QString& group, const QString& key,
                                                const QVariant& value);

 signals:
  void Changed(bool reduced);

 private:
  bool reduced_ = false;
};

}  // namespace qh::host
