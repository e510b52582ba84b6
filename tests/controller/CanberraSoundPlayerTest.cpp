#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "controller/linux/CanberraSoundPlayer.h"
#include "kit/logging/QuorAppLogger.h"

namespace tavigo {
namespace {

bool canberraIsLoaded() {
    void* handle = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) {
        return false;
    }
    dlclose(handle);
    return true;
}

QByteArray everythingLogged(const QTemporaryDir& logs) {
    QByteArray written;
    for (const QString& name : QDir(logs.path()).entryList(QDir::Files)) {
        QFile file(logs.filePath(name));
        if (file.open(QIODevice::ReadOnly)) {
            written += file.readAll();
        }
    }
    return written;
}

// Making the player loads nothing; the first sound opens the library, and with it installed both
// sounds play (or, with no sound server here, are quietly not heard) and nothing is logged.
TEST(CanberraSoundPlayerTest, OpensTheLibraryAtTheFirstSoundAndPlaysBothQuietly) {
    QTemporaryDir logs;
    ASSERT_TRUE(logs.isValid());
    QuorAppLogger logger(QStringLiteral("Tavigo"), logs.path());
    {
        CanberraSoundPlayer player(&logger);
        EXPECT_FALSE(canberraIsLoaded());
        player.play(WakeSound::sessionStarted);
        EXPECT_TRUE(canberraIsLoaded());
        player.play(WakeSound::sessionEnded);
        player.play(WakeSound::sessionStarted);
    }
    const QByteArray written = everythingLogged(logs);
    EXPECT_FALSE(written.contains("Session sounds are off")) << written.toStdString();
}

}  // namespace
}  // namespace tavigo
