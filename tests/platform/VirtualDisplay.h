#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <string>

namespace qh::host::testing {

// A private X server (Xvfb) for the length of a test, on a display number nobody uses.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) return;
    // Xvfb picks a display number nobody uses and says it on standard output once it is
    // ready: tests running side by side never share a server.
    server_.start(xvfb,
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("800x900x24")});
    if (!server_.waitForStarted(5000)) return;
    QByteArray number;
    while (!number.endsWith('\n') && server_.waitForReadyRead(10000)) {
      number += server_.readAllStandardOutput();
    }
    bool ok = false;
    if (number.trimmed().toInt(&ok) >= 0 && ok) name_ = QStringLiteral(":") + number.trimmed();
  }
  ~VirtualDisplay() { End(); }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // ":N", or empty when no X server could be started.
  const QString& Name() const { return name_; }
  void ClientEnvironment(QProcessEnvironment& env) const {
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), name_);
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  }
  void End() {
    server_.terminate();
    server_.waitForFinished(5000);
  }

 private:
  QProcess server_;
  QString name_;
};

// A private Wayland compositor (Weston, headless) for the length of a test, with a runtime
// folder of its own.
class WaylandCompositor {
 public:
  WaylandCompositor() {
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty() || !runtime_.isValid()) return;
    QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString name =
        QStringLiteral("quillharbor-test-%1").arg(QCoreApplication::applicationPid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    server_.setProcessEnvironment(env);
    server_.start(weston, {QStringLiteral("--backend=headless-backend.so"),
                           QStringLiteral("--socket=") + name, QStringLiteral("--width=800"),
                           QStringLiteral("--height=900"), QStringLiteral("--idle-time=0")});
    if (!server_.waitForStarted(5000)) return;
    const QString socket = runtime_.filePath(name);
    for (int i = 0; i < 100 && !QFile::exists(socket); ++i) QThread::msleep(50);
    if (QFile::exists(socket)) name_ = name;
  }
  ~WaylandCompositor() { End(); }
  WaylandCompositor(const WaylandCompositor&) = delete;
  WaylandCompositor& operator=(const WaylandCompositor&) = delete;

  // The socket's name, or empty when no compositor could be started.
  const QString& Name() const { return name_; }
  // What a program needs to be its client: the platform, the socket and the runtime folder.
  void ClientEnvironment(QProcessEnvironment& env) const {
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), name_);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    env.remove(QStringLiteral("DISPLAY"));
  }
  void End() {
    server_.terminate();
    server_.waitForFinished(5000);
  }

 private:
  QTemporaryDir runtime_;
  QProcess server_;
  QString name_;
};

}  // namespace qh::host::testing
