#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <string>

namespace qh::host::testing {

// A session bus of the test's own (dbus-daemon), for the length of a test.
class PrivateBus {
 public:
  PrivateBus() {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) return;
    daemon_.start(daemon, {"--session", "--nofork", "--print-address"});
    if (daemon_.waitForReadyRead(10000)) address_ = daemon_.readLine().trimmed().toStdString();
  }
  ~PrivateBus() {
    daemon_.terminate();
    daemon_.waitForFinished();
  }
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  // Its address, as dbus-daemon writes it; empty without one.
  const std::string& Address() const { return address_; }

 private:
  QProcess daemon_;
  std::string address_;
};

}  // namespace qh::host::testing
