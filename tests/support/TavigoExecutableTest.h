#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <optional>

#include "LogindSessionMock.h"
#include "PrivateDbusDaemon.h"
#include "TestEventLoop.h"

namespace tavigo::testing {

inline const QString kTavigo = QStringLiteral(TAVIGO_BINARY_DIR "/src/app/tavigo");
inline constexpr int kGenerousMs = 20000;

// What the real `tavigo` executable runs among in a test: a private session bus, python-dbusmock's
// logind (login session c1) on a private system bus and XDG folders of its own. `instance_` is the
// run a test keeps going; it is killed when the test ends.
class TavigoExecutableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testApplication();
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(system_.isRunning()) << system_.failure().toStdString();
        ASSERT_TRUE(session_.isRunning()) << session_.failure().toStdString();
        logind_.emplace(system_.address());
        ASSERT_TRUE(logind_->isReady()) << logind_->failure().toStdString();
        for (const char* name : {"run", "data", "config"}) {
            QDir().mkpath(folder_.filePath(name));
        }
        QFile::setPermissions(folder_.filePath("run"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void TearDown() override {
        if (instance_.state() != QProcess::NotRunning) {
            instance_.kill();
            instance_.waitForFinished(kGenerousMs);
        }
    }

    // The test's buses, folders and login session, in English, with no desktop but the one a test
    // names itself.
    QProcessEnvironment busEnvironment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP"}) {
            environment.remove(name);
        }
        environment.insert("DBUS_SESSION_BUS_ADDRESS", session_.address());
        environment.insert("DBUS_SYSTEM_BUS_ADDRESS", system_.address());
        environment.insert("XDG_RUNTIME_DIR", folder_.filePath("run"));
        environment.insert("XDG_DATA_HOME", folder_.filePath("data"));
        environment.insert("XDG_CONFIG_HOME", folder_.filePath("config"));
        environment.insert("XDG_SESSION_ID", "c1");
        environment.insert("LANGUAGE", "en");
        return environment;
    }

    // A file under the test's folders, empty when it cannot be read.
    QString fileText(const QString& relative) const {
        QFile file(folder_.filePath(relative));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir folder_;
    PrivateDbusDaemon system_{PrivateDbusDaemon::Kind::system};
    PrivateDbusDaemon session_{PrivateDbusDaemon::Kind::session};
    std::optional<LogindSessionMock> logind_;
    QProcess instance_;
};

}  // namespace tavigo::testing
