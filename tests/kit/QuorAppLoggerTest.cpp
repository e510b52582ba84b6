#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <set>
#include <thread>

#include "ScopedEnvironmentVariable.h"
#include "kit/logging/QuorAppLogger.h"

namespace tavigo {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;

QuorAppVersion fixedVersion() {
    return QuorAppVersion{QStringLiteral("2.3.4"), QStringLiteral("567")};
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(contents), contents.size());
}

QList<QByteArray> linesOf(const QString& path) {
    QList<QByteArray> lines = readFile(path).split('\n');
    EXPECT_TRUE(lines.isEmpty() || lines.last().isEmpty()) << "the file must end with a line feed";
    lines.removeAll(QByteArray());
    return lines;
}

class QuorAppLoggerTest : public ::testing::Test {
  protected:
    QString folder() const { return QDir(root_.path()).filePath(QStringLiteral("a/b/logs")); }

    QTemporaryDir root_;
};

TEST_F(QuorAppLoggerTest, FirstRecordCreatesTheFolderChainAndOneSortedCompactLine) {
    QuorAppLogger logger(QStringLiteral("My App"), folder(), QuorAppLogger::defaultMaxFileBytes, 5,
                         fixedVersion);
    logger.info(QStringLiteral("saved to /tmp/state.json"), QStringLiteral("storage"));

    EXPECT_EQ(logger.currentLogFile(), folder() + QStringLiteral("/my-app.log"));
    const QList<QByteArray> lines = linesOf(logger.currentLogFile());
    ASSERT_EQ(lines.size(), 1);
    const QByteArray& line = lines.first();
    static const QRegularExpression shape(QStringLiteral(
        R"(^\{"build":"567","category":"storage","id":"[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}",)"
        R"("level":"info","message":"saved to \\/tmp\\/state.json",)"
        R"("timestamp":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z","version":"2.3.4"\}$)"));
    EXPECT_TRUE(shape.match(QString::fromUtf8(line)).hasMatch()) << line.constData();
}

TEST_F(QuorAppLoggerTest, LimitsAreClampedToTheSmallestAccepted) {
    const QuorAppLogger logger(QStringLiteral("Tavigo"), folder(), 100, 0, fixedVersion);
    EXPECT_EQ(logger.maxFileBytes(), 4096u);
    EXPECT_EQ(logger.maxRotatedFiles(), 1);
}

TEST_F(QuorAppLoggerTest, RecordAfterTheLiveFileReachedTheLimitShiftsTheRotatedFiles) {
    QuorAppLogger logger(QStringLiteral("Tavigo"), folder(), 4096, 2, fixedVersion);
    ASSERT_TRUE(QDir().mkpath(folder()));
    const QByteArray full(4096, 'x');
    writeFile(logger.currentLogFile(), full);
    writeFile(logger.currentLogFile() + QStringLiteral(".1"), "one\n");
    writeFile(logger.currentLogFile() + QStringLiteral(".2"), "two\n");

    logger.warn(QStringLiteral("rotated"), QStringLiteral("lifecycle"));

    EXPECT_EQ(readFile(logger.currentLogFile() + QStringLiteral(".2")), "one\n");
    EXPECT_EQ(readFile(logger.currentLogFile() + QStringLiteral(".1")), full);
    EXPECT_FALSE(QFile::exists(logger.currentLogFile() + QStringLiteral(".3")));
    const QList<QByteArray> lines = linesOf(logger.currentLogFile());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_THAT(lines.first().constData(), HasSubstr("\"message\":\"rotated\""));
}

TEST_F(QuorAppLoggerTest, LiveFileBelowTheLimitIsAppendedTo) {
    QuorAppLogger logger(QStringLiteral("Tavigo"), folder(), 4096, 1, fixedVersion);
    ASSERT_TRUE(QDir().mkpath(folder()));
    writeFile(logger.currentLogFile(), QByteArray(4095, 'x'));

    logger.info(QStringLiteral("appended"), QStringLiteral("session"));

    EXPECT_FALSE(QFile::exists(logger.currentLogFile() + QStringLiteral(".1")));
    EXPECT_TRUE(readFile(logger.currentLogFile()).startsWith(QByteArray(4095, 'x') + "{\"build\""));
}

TEST_F(QuorAppLoggerTest, ContinuousLoggingAtTheSmallestLimitsKeepsOneRotatedFile) {
    QuorAppLogger logger(QStringLiteral("Tavigo"), folder(), 0, 0, fixedVersion);
    for (int i = 0; i < 60; ++i) {
        logger.info(QStringLiteral("record %1").arg(i), QStringLiteral("session"));
    }
    const QStringList files = QDir(folder()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, (QStringList{QStringLiteral("tavigo.log"), QStringLiteral("tavigo.log.1")}));
    const qint64 rotatedSize = QFile(logger.currentLogFile() + QStringLiteral(".1")).size();
    EXPECT_GE(rotatedSize, 4096);
    EXPECT_LT(rotatedSize, 4096 + 300);
    const QList<QByteArray> live = linesOf(logger.currentLogFile());
    ASSERT_FALSE(live.isEmpty());
    EXPECT_THAT(live.last().constData(), HasSubstr("\"message\":\"record 59\""));
}

TEST(QuorAppLoggerMasking, MasksSecretsAndKeepsTheRest) {
    const std::pair<const char*, const char*> cases[] = {
        {"login with password=hunter2 failed", "login with password=[REDACTED] failed"},
        {"Authorization: Bearer abcdefghijABCDEFGHIJ0123456789._-abcdef", "Authorization: Bearer [REDACTED]"},
        {"bearer abc1234", "bearer abc1234"},
        {"BEARER\tabcd.efgh", "BEARER\t[REDACTED]"},
        {"key sk-proj_ABCdef1234 used", "key [REDACTED_KEY] used"},
        {"key sk-short1 used", "key sk-short1 used"},
        {"task-proj_ABCdef1234", "task-proj_ABCdef1234"},
        {"maps AIzaSyA1b2C3d4E5f6G7h8 ok", "maps [REDACTED_KEY] ok"},
        {"maps AIzaShort ok", "maps AIzaShort ok"},
        {"API_KEY : abc123, next", "API_KEY : [REDACTED], next"},
        {"apikey=a;api-key=b token:'c' Secret= d\"e",
         "apikey=[REDACTED];api-key=[REDACTED] "
         "token:'c' Secret= [REDACTED]\"e"},
        {"the token is fine", "the token is fine"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(QuorAppLogger::redactSecrets(QString::fromUtf8(input)), QString::fromUtf8(expected))
            << input;
    }
}

TEST_F(QuorAppLoggerTest, MessagesAreMaskedBeforeTheyAreWritten) {
    QuorAppLogger logger(QStringLiteral("Tavigo"), folder(), 4096, 1, fixedVersion);
    logger.error(QStringLiteral("password=hunter2"), QStringLiteral("clamshell"));
    const QByteArray contents = readFile(logger.currentLogFile());
    EXPECT_THAT(contents.constData(), HasSubstr("password=[REDACTED]"));
    EXPECT_THAT(contents.constData(), ::testing::Not(HasSubstr("hunter2")));
}

TEST_F(QuorAppLoggerTest, EightThreadsWriteWholeLinesAndLoseNone) {
    constexpr int threadCount = 8;
    constexpr int recordsPerThread = 250;
    // Small files and many of them, so rotations happen while the threads write.
    QuorAppLogger logger(QStringLiteral("Tavigo"), folder(), 16 * 1024, 1000, fixedVersion);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&logger, t] {
            for (int i = 0; i < recordsPerThread; ++i) {
                logger.info(QStringLiteral("thread %1 record %2").arg(t).arg(i), QStringLiteral("session"));
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }

    std::set<QString> messages;
    int lineCount = 0;
    for (const QString& name : QDir(folder()).entryList(QDir::Files)) {
        for (const QByteArray& line : linesOf(QDir(folder()).filePath(name))) {
            ++lineCount;
            const JsonResult<QuorLogEntry> entry =
                fromJson<QuorLogEntry>(QJsonDocument::fromJson(line).object());
            ASSERT_TRUE(entry) << "broken line: " << line.constData();
            messages.insert(entry->message);
        }
    }
    EXPECT_EQ(lineCount, threadCount * recordsPerThread);
    EXPECT_EQ(messages.size(), static_cast<std::size_t>(threadCount * recordsPerThread));
    EXPECT_GT(QDir(folder()).entryList(QDir::Files).size(), 2) << "the test should have rotated";
}

TEST_F(QuorAppLoggerTest, RecentEntriesFiltersByLevelNewestFirst) {
    QuorAppLogger logger(QStringLiteral("Tavigo"), folder(), QuorAppLogger::defaultMaxFileBytes, 5,
                         fixedVersion);
    for (int i = 0; i < 12; ++i) {
        const bool isError = i == 3 || i == 8;
        logger.log(isError ? QuorLogLevel::error : QuorLogLevel::info, QStringLiteral("power"),
                   QStringLiteral("record %1").arg(i));
    }
    EXPECT_THAT(logger.recentEntries(3, QuorLogLevel::warn),
                ElementsAre(Field(&QuorLogEntry::message, QStringLiteral("record 8")),
                            Field(&QuorLogEntry::message, QStringLiteral("record 3"))));
    EXPECT_THAT(logger.recentEntries(2, QuorLogLevel::debug),
                ElementsAre(Field(&QuorLogEntry::message, QStringLiteral("record 11")),
                            Field(&QuorLogEntry::message, QStringLiteral("record 10"))));
}

TEST_F(QuorAppLoggerTest, ReadingBackSkipsLinesThatDoNotDecode) {
    QuorAppLogger logger(QStringLiteral("Tavigo"), folder(), QuorAppLogger::defaultMaxFileBytes, 5,
                         fixedVersion);
    ASSERT_TRUE(QDir().mkpath(folder()));
    writeFile(
        logger.currentLogFile(),
        "{\"build\":\"1\",\"category\":\"c\",\"id\":\"X\",\"level\":\"info\",\"message\":\"whole\","
        "\"timestamp\":\"2025-03-01T08:15:30.250Z\",\"version\":\"1.0.0\"}\n"
        "{\"build\":\"1\",\"category\":\"c\",\"id\":\"Y\",\"level\":\"info\",\"message\":\"no version\","
        "\"timestamp\":\"2025-03-01T08:15:31.000Z\"}\n"
        "{\"build\":\"1\",\"category\":\"c\",\"id\":\"Z\",\"level\":\"loud\",\"message\":\"bad level\","
        "\"timestamp\":\"2025-03-01T08:15:32.000Z\",\"version\":\"1.0.0\"}\n"
        "\n"
        "{\"build\":\"1\",\"category\":\"c\",\"id\":\"W\",\"lev");
    EXPECT_THAT(logger.recentEntries(10, QuorLogLevel::debug),
                ElementsAre(Field(&QuorLogEntry::id, QStringLiteral("X"))));
    EXPECT_EQ(logger.exportPlainText(10, QuorLogLevel::debug),
              QStringLiteral("[2025-03-01T08:15:30.250Z] [INFO] [v1.0.0#1] [c] whole"));
}

TEST_F(QuorAppLoggerTest, PlainTextExportIsOldestFirstWithoutTrailingLineFeed) {
    QuorAppLogger logger(QStringLiteral("Tavigo"), folder(), QuorAppLogger::defaultMaxFileBytes, 5,
                         fixedVersion);
    logger.debug(QStringLiteral("first"), QStringLiteral("session"));
    logger.warn(QStringLiteral("second"), QStringLiteral("power"));
    const QStringList lines = logger.exportPlainText(5, QuorLogLevel::debug).split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    static const QRegularExpression first(
        QStringLiteral(R"(^\[[0-9T:.\-]+Z\] \[DEBUG\] \[v2\.3\.4#567\] \[session\] first$)"));
    static const QRegularExpression second(
        QStringLiteral(R"(^\[[0-9T:.\-]+Z\] \[WARN\] \[v2\.3\.4#567\] \[power\] second$)"));
    EXPECT_TRUE(first.match(lines[0]).hasMatch()) << lines[0].toStdString();
    EXPECT_TRUE(second.match(lines[1]).hasMatch()) << lines[1].toStdString();
}

TEST_F(QuorAppLoggerTest, ClearDeletesTheLiveAndEveryRotatedFile) {
    QuorAppLogger logger(QStringLiteral("Tavigo"), folder(), 4096, 3, fixedVersion);
    ASSERT_TRUE(QDir().mkpath(folder()));
    for (const QString& suffix : {QString(), QStringLiteral(".1"), QStringLiteral(".3")}) {
        writeFile(logger.currentLogFile() + suffix, "x\n");
    }
    writeFile(QDir(folder()).filePath(QStringLiteral("other.txt")), "kept");
    logger.clear();
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{QStringLiteral("other.txt")});
    EXPECT_TRUE(logger.recentEntries(10, QuorLogLevel::debug).empty());
}

TEST_F(QuorAppLoggerTest, FailedWriteDropsTheRecordWithOneLineOnStandardError) {
    // A file where the folder should be makes every write fail.
    writeFile(QDir(root_.path()).filePath(QStringLiteral("blocked")), "");
    QuorAppLogger logger(QStringLiteral("Tavigo"),
                         QDir(root_.path()).filePath(QStringLiteral("blocked/logs")), 4096, 1, fixedVersion);
    ::testing::internal::CaptureStderr();
    logger.info(QStringLiteral("lost"), QStringLiteral("storage"));
    const std::string output = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(output, ::testing::StartsWith("[QuorAppLogger:Tavigo] write failed: "));
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1);
    EXPECT_TRUE(logger.recentEntries(10, QuorLogLevel::debug).empty());
}

TEST(QuorAppLoggerDefaults, DefaultFolderIsUnderTheDataHome) {
    QTemporaryDir dataHome;
    const testing::ScopedEnvironmentVariable home("XDG_DATA_HOME", dataHome.path().toUtf8());
    const QuorAppLogger logger(QStringLiteral("Tavigo"));
    EXPECT_EQ(logger.logDirectory(), dataHome.path() + QStringLiteral("/Kelvane/Tavigo/logs"));
    EXPECT_EQ(logger.currentLogFile(), dataHome.path() + QStringLiteral("/Kelvane/Tavigo/logs/tavigo.log"));
    EXPECT_EQ(logger.maxFileBytes(), 2097152u);
    EXPECT_EQ(logger.maxRotatedFiles(), 5);
}

TEST(QuorAppLoggerDefaults, SharedReturnsOneInstancePerName) {
    QuorAppLogger& first = QuorAppLogger::shared(QStringLiteral("Tavigo"));
    QuorAppLogger& second = QuorAppLogger::shared(QStringLiteral("Tavigo"), fixedVersion);
    EXPECT_EQ(&first, &second);
    EXPECT_NE(&first, &QuorAppLogger::shared(QStringLiteral("Other")));
    EXPECT_EQ(first.maxFileBytes(), QuorAppLogger::defaultMaxFileBytes);
}

}  // namespace
}  // namespace tavigo
