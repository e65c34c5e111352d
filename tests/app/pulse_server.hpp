#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace fourier::testing_support {

// A PulseAudio server of the test's own: a null sink and a socket in a private folder, so it
// needs no session, no D-Bus and no sound card, and runs as root (with a HOME of its own) as
// well as a user. PULSE_SERVER points this process at it.
class PulseServer : public testing::Environment {
 public:
  static constexpr int kRate = 48000;  // the null sink's
  static inline const QString kSink = QStringLiteral("fourier_test");

  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    const QString runtime = dir_.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    socket_ = dir_.filePath(QStringLiteral("native"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), dir_.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    server_.setProcessEnvironment(environment);
    server_.setProcessChannelMode(QProcess::MergedChannels);
    server_.start(
        QStringLiteral("pulseaudio"),
        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
         QStringLiteral("--use-pid-file=no"), QStringLiteral("--realtime=no"), QStringLiteral("--high-priority=no"),
         QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-target=stderr"),
         QStringLiteral("--log-level=warning"), QStringLiteral("-L"),
         QStringLiteral("module-null-sink sink_name=%1 rate=%2 channels=1").arg(kSink).arg(kRate), QStringLiteral("-L"),
         QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=%1").arg(socket_)});
    ASSERT_TRUE(server_.waitForStarted(10000)) << "pulseaudio does not start: " << server_.errorString().toStdString();
    // Ready once pactl gets an answer; a server that dies says why.
    for (int attempt = 0; attempt < 100 && !Answers(); ++attempt) {
      ASSERT_EQ(server_.state(), QProcess::Running)
          << "pulseaudio stopped: " << server_.readAllStandardOutput().toStdString();
      QTest::qWait(100);
    }
    ASSERT_TRUE(Answers()) << "pulseaudio does not answer: " << server_.readAllStandardOutput().toStdString();
    qputenv("PULSE_SERVER", Server().toUtf8());
  }

  void TearDown() override {
    server_.terminate();
    if (!server_.waitForFinished(5000)) server_.kill();
    server_.waitForFinished(5000);
  }

  // Ends the server at once, as a crash of the sound server would; its clients lose it.
  void Kill() {
    server_.kill();
    server_.waitForFinished(5000);
  }

  // Starts the server again on the same socket, as a sound server restarted.
  void Restart() { SetUp(); }

  QString Server() const { return QStringLiteral("unix:") + socket_; }

  // Runs pactl on the server; its output, or nothing when it fails.
  std::optional<QString> Pactl(const QStringList& arguments) const {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), QStringList{QStringLiteral("--server=") + Server()} + arguments);
    if (!pactl.waitForFinished(5000) || pactl.exitStatus() != QProcess::NormalExit || pactl.exitCode() != 0) {
      return std::nullopt;
    }
    return QString::fromUtf8(pactl.readAllStandardOutput());
  }

 private:
  bool Answers() const { return Pactl({QStringLiteral("info")}).has_value(); }

  QTemporaryDir dir_;
  QString socket_;
  QProcess server_;
};

}  // namespace fourier::testing_support
