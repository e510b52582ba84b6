#include "platform/process/ProcessExitWatcher.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tavigo {

namespace {

// Through the system call itself: this C library's <sys/pidfd.h> declares its wrapper without C
// linkage.
int openPidfd(int processID) {
    return static_cast<int>(::syscall(SYS_pidfd_open, processID, O_NONBLOCK));
}

}  // namespace

Result<std::unique_ptr<ProcessExitWatcher>, QString> ProcessExitWatcher::watch(int processID) {
    if (processID <= 0) {
        return fail(QStringLiteral("%1 is no process id").arg(processID));
    }
    const int descriptor = openPidfd(processID);
    const int error = errno;
    if (descriptor < 0 && error != ESRCH) {
        return fail(QStringLiteral("Cannot follow process %1: %2")
                        .arg(processID)
                        .arg(QString::fromLocal8Bit(std::strerror(error))));
    }
    return std::unique_ptr<ProcessExitWatcher>(new ProcessExitWatcher(processID, descriptor));
}

ProcessExitWatcher::ProcessExitWatcher(int processID, int descriptor)
    : processID_(processID), descriptor_(descriptor), hasExited_(descriptor < 0) {
    if (hasExited_) {
        QMetaObject::invokeMethod(this, &ProcessExitWatcher::exited, Qt::QueuedConnection);
        return;
    }
    // A pidfd reads as ready once its process has exited.
    notifier_ = std::make_unique<QSocketNotifier>(descriptor_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &ProcessExitWatcher::reportExit);
}

ProcessExitWatcher::~ProcessExitWatcher() {
    notifier_.reset();
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

void ProcessExitWatcher::reportExit() {
    notifier_->setEnabled(false);
    hasExited_ = true;
    emit exited();
}

}  // namespace tavigo
