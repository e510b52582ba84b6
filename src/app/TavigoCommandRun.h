#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QStringList>
#include <csignal>
#include <memory>
#include <optional>

#include "kit/localization/QuorLanguage.h"

namespace tavigo {

// A command that could not be started: the shell's exit status for it and what to tell the user.
struct TavigoRunFailure {
    int exitStatus{};
    QString message;
};

// The command `tavigo run` starts, as a child that shares the client's terminal, standard streams and
// process group: it reads and writes as if started alone, and a Ctrl+C at the terminal reaches it
// directly. Hangup, interrupt, quit, terminate and the two user signals sent to the client by
// another process (`kill`) are passed on to it; the client itself never dies of them, so it always
// waits for the command and exits with its status. Those sent by the terminal to the whole process
// group are not passed on again, so the command gets each of them once. Tavigo never ends the
// command on its own account.
class TavigoCommandRun final : public QObject {
    Q_OBJECT

  public:
    // Blocks the passed-on signals in this thread and in every thread started after it, so make it
    // before the application object and before any thread.
    TavigoCommandRun();
    ~TavigoCommandRun() override;
    TavigoCommandRun(const TavigoCommandRun&) = delete;
    TavigoCommandRun& operator=(const TavigoCommandRun&) = delete;

    // Starts `command` (the program looked up on PATH) with the signal mask the client started with.
    // Needs the event loop's thread to have an event dispatcher. On failure the outcome to exit with:
    // 127 when the program is not found, 126 when it cannot be run.
    std::optional<TavigoRunFailure> start(const QStringList& command, QuorLanguage language);

    [[nodiscard]] pid_t processID() const { return child_; }
    // Whether the command has ended, even if `exited` has not been emitted yet.
    [[nodiscard]] bool hasEnded() const;

  signals:
    // Once, when the command has ended and been waited for: its exit status, or 128 plus the signal
    // that killed it.
    void exited(int exitStatus);

  private:
    void readSignals();
    void collectExit();

    // The passed-on signals and SIGCHLD, all read from `signalDescriptor_`: the command's end is an
    // event on the loop like any signal, with no polling and no pidfd needed.
    sigset_t blocked_{};
    sigset_t originalMask_{};
    int signalDescriptor_{-1};
    int signalError_{};
    std::unique_ptr<QSocketNotifier> signalNotifier_;
    pid_t child_{0};
    std::optional<int> exitStatus_;
};

// The exit status a shell gives for a wait status: the exit code, or 128 plus the killing signal.
int shellExitStatus(int waitStatus);

}  // namespace tavigo
