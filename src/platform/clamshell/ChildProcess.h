#pragma once

#include <sys/types.h>

#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

namespace tavigo {

// How a finished program ended and what it printed on the captured stream.
struct ProcessRun {
    // The exit status, or 128 plus the signal number when a signal ended it.
    int exitStatus{};
    QString output;

    bool operator==(const ProcessRun&) const = default;
};

// A program started directly (no shell in between), with its standard streams on the null device
// except the one captured, and none of our other descriptors. Any thread may ask whether it still
// runs. Destroyed before it ended, it is waited for in the background so that it never stays a zombie.
class ChildProcess {
  public:
    enum class Capture { nothing, standardOutput, standardError };

    // Starts commandLine[0] with the rest as its arguments; absent when it cannot be started.
    static std::unique_ptr<ChildProcess> start(const QStringList& commandLine);
    // Runs it to its end and returns the captured stream decoded as UTF-8 (empty when undecodable);
    // absent when it cannot be started.
    static std::optional<ProcessRun> run(const QStringList& commandLine, Capture capture);

    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    [[nodiscard]] pid_t pid() const { return pid_; }
    [[nodiscard]] bool isRunning();
    // The exit status once it has ended.
    [[nodiscard]] std::optional<int> exitStatus();
    // Waits at most `timeout` for the end; the exit status, or absent while it still runs.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    // Asks it to end (SIGTERM); does nothing once it has ended.
    void terminate();

  private:
    explicit ChildProcess(pid_t pid) : pid_(pid) {}
    // Collects the exit status if the process has ended; call with the mutex held.
    void reapIfEnded();
    int waitForExit();

    const pid_t pid_;
    std::mutex mutex_;
    std::optional<int> exitStatus_;
};

}  // namespace tavigo
