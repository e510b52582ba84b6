#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <memory>

#include "core/Result.h"

namespace tavigo {

// Follows one process, any user's, until it exits. The process is held through a pidfd taken when
// the watcher is made, so a process that later gets the same pid is never taken for it; the exit is
// read from that descriptor on a QSocketNotifier, without polling. Lives on a thread with an event loop.
class ProcessExitWatcher : public QObject {
    Q_OBJECT

  public:
    // Takes hold of `processID` now. A process that has already exited counts as exited: the watcher
    // reports it at once (`hasExited`) and emits `exited` on the next turn of the event loop. Fails
    // with a text for the log when the pid is no process id or the kernel gives no pidfd.
    static Result<std::unique_ptr<ProcessExitWatcher>, QString> watch(int processID);

    ~ProcessExitWatcher() override;
    ProcessExitWatcher(const ProcessExitWatcher&) = delete;
    ProcessExitWatcher& operator=(const ProcessExitWatcher&) = delete;

    [[nodiscard]] int processID() const { return processID_; }
    // The pidfd held since `watch`; -1 when the process was gone by then.
    [[nodiscard]] int descriptor() const { return descriptor_; }
    [[nodiscard]] bool hasExited() const { return hasExited_; }

  signals:
    // Emitted once, when the process has exited.
    void exited();

  private:
    ProcessExitWatcher(int processID, int descriptor);
    void reportExit();

    int processID_;
    int descriptor_;
    bool hasExited_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace tavigo
