#pragma once

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QThread>

namespace qh::host::testing {

// A private X server (Xvfb) for the length of a test, on a display number nobody uses.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) return;
    for (int number = 90; number < 120 && name_.isEmpty(); ++number) {
      const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
      if (QFile::exists(socket) || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))) {
        continue;
      }
      server_.start(xvfb, {QStringLiteral(":%1").arg(number), QStringLiteral("-nolisten"),
                           QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                           QStringLiteral("800x900x24")});
      if (!server_.waitForStarted(5000)) return;
      // Ready once its socket is there.
      for (int i = 0; i < 100 && !QFile::exists(socket); ++i) QThread::msleep(50);
      if (QFile::exists(socket)) name_ = QStringLiteral(":%1").arg(number);
    }
  }
  ~VirtualDisplay() {
    server_.terminate();
    server_.waitForFinished(5000);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // ":N", or empty when no X server could be started.
  const QString& Name() const { return name_; }

 private:
  QProcess server_;
  QString name_;
};

}  // namespace qh::host::testing
