#include <gtest/gtest.h>
#include <signal.h>

#include "platform/clamshell/ChildProcess.h"

namespace tavigo {
namespace {

using namespace std::chrono_literals;

const QString kShell = QStringLiteral("/bin/sh");

TEST(ChildProcessTest, CapturesTheChosenStreamAndTheExitStatus) {
    const QStringList command{kShell, QStringLiteral("-c"), QStringLiteral("echo out; echo err >&2; exit 3")};
    EXPECT_EQ(ChildProcess::run(command, ChildProcess::Capture::standardOutput),
              (ProcessRun{3, QStringLiteral("out\n")}));
    EXPECT_EQ(ChildProcess::run(command, ChildProcess::Capture::standardError),
              (ProcessRun{3, QStringLiteral("err\n")}));
    EXPECT_EQ(ChildProcess::run(command, ChildProcess::Capture::nothing), (ProcessRun{3, QString()}));
}

TEST(ChildProcessTest, GivesNoOutputForTextThatIsNotUtf8) {
    const auto run = ChildProcess::run({kShell, QStringLiteral("-c"), QStringLiteral("printf '\\377\\376'")},
                                       ChildProcess::Capture::standardOutput);
    EXPECT_EQ(run, (ProcessRun{0, QString()}));
}

TEST(ChildProcessTest, ReportsAProgramThatCannotStart) {
    EXPECT_FALSE(ChildProcess::run({QStringLiteral("/nonexistent/program")}, ChildProcess::Capture::nothing));
    EXPECT_EQ(ChildProcess::start({QStringLiteral("/nonexistent/program")}), nullptr);
    EXPECT_EQ(ChildProcess::start({}), nullptr);
}

TEST(ChildProcessTest, KeepsStandardInputClosedAndOurDescriptorsToItself) {
    // Reading standard input ends at once; descriptor 3 and above are not inherited.
    const auto run = ChildProcess::run(
        {kShell, QStringLiteral("-c"), QStringLiteral("cat; ls /proc/self/fd | sort -n | tr '\\n' ' '")},
        ChildProcess::Capture::standardOutput);
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->output.split(u' ', Qt::SkipEmptyParts),
              (QStringList{"0", "1", "2", "3"}));  // 3: ls's own dir
}

TEST(ChildProcessTest, TerminatesAndReportsTheSignal) {
    auto process = ChildProcess::start({QStringLiteral("/bin/sleep"), QStringLiteral("30")});
    ASSERT_NE(process, nullptr);
    EXPECT_TRUE(process->isRunning());
    EXPECT_FALSE(process->waitForExit(20ms).has_value());
    process->terminate();
    EXPECT_EQ(process->waitForExit(10s), 128 + SIGTERM);
    EXPECT_FALSE(process->isRunning());
}

}  // namespace
}  // namespace tavigo
