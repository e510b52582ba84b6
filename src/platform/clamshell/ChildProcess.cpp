#include "platform/clamshell/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QStringDecoder>
#include <thread>
#include <vector>

extern char** environ;

namespace tavigo {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(10);

int statusOf(int waitStatus) {
    if (WIFSIGNALED(waitStatus)) {
        return 128 + WTERMSIG(waitStatus);
    }
    return WEXITSTATUS(waitStatus);
}

// Spawns the command line with standard input and the uncaptured streams on /dev/null and, when
// `captureFd` is given, `captureStream` (1 or 2) on that descriptor. Returns the pid or -1.
pid_t spawn(const QStringList& commandLine, int captureFd, int captureStream) {
    if (commandLine.isEmpty()) {
        return -1;
    }
    std::vector<QByteArray> encoded;
    encoded.reserve(static_cast<std::size_t>(commandLine.size()));
    for (const QString& part : commandLine) {
        encoded.push_back(part.toLocal8Bit());
    }
    std::vector<char*> argv;
    for (QByteArray& part : encoded) {
        argv.push_back(part.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int stream = 0; stream <= 2; ++stream) {
        if (stream == captureStream && captureFd >= 0) {
            posix_spawn_file_actions_adddup2(&actions, captureFd, stream);
        } else {
            posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", stream == 0 ? O_RDONLY : O_WRONLY,
                                             0);
        }
    }
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

QString decodeUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    return decoder.hasError() ? QString() : text;
}

}  // namespace

std::unique_ptr<ChildProcess> ChildProcess::start(const QStringList& commandLine) {
    const pid_t pid = spawn(commandLine, -1, -1);
    if (pid < 0) {
        return nullptr;
    }
    return std::unique_ptr<ChildProcess>(new ChildProcess(pid));
}

std::optional<ProcessRun> ChildProcess::run(const QStringList& commandLine, Capture capture) {
    int pipeFds[2] = {-1, -1};
    if (capture != Capture::nothing && pipe2(pipeFds, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    const int stream = capture == Capture::standardOutput ? 1 : capture == Capture::standardError ? 2 : -1;
    const pid_t pid = spawn(commandLine, pipeFds[1], stream);
    if (pipeFds[1] >= 0) {
        close(pipeFds[1]);
    }
    QByteArray bytes;
    if (pipeFds[0] >= 0) {
        char buffer[4096];
        ssize_t count = 0;
        while (pid >= 0 &&
               ((count = read(pipeFds[0], buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR))) {
            if (count > 0) {
                bytes.append(buffer, count);
            }
        }
        close(pipeFds[0]);
    }
    if (pid < 0) {
        return std::nullopt;
    }
    ChildProcess process(pid);
    return ProcessRun{process.waitForExit(), decodeUtf8(bytes)};
}

ChildProcess::~ChildProcess() {
    std::lock_guard lock(mutex_);
    reapIfEnded();
    if (!exitStatus_) {
        std::thread([pid = pid_] {
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    }
}

void ChildProcess::reapIfEnded() {
    if (exitStatus_) {
        return;
    }
    int status = 0;
    const pid_t result = waitpid(pid_, &status, WNOHANG);
    if (result == pid_) {
        exitStatus_ = statusOf(status);
    } else if (result < 0 && errno == ECHILD) {
        // Someone else collected it; all we know is that it ended.
        exitStatus_ = -1;
    }
}

bool ChildProcess::isRunning() {
    return !exitStatus().has_value();
}

std::optional<int> ChildProcess::exitStatus() {
    std::lock_guard lock(mutex_);
    reapIfEnded();
    return exitStatus_;
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        if (auto status = exitStatus()) {
            return status;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

int ChildProcess::waitForExit() {
    std::lock_guard lock(mutex_);
    int status = 0;
    while (!exitStatus_) {
        const pid_t result = waitpid(pid_, &status, 0);
        if (result == pid_) {
            exitStatus_ = statusOf(status);
        } else if (result < 0 && errno != EINTR) {
            exitStatus_ = -1;
        }
    }
    return *exitStatus_;
}

void ChildProcess::terminate() {
    std::lock_guard lock(mutex_);
    reapIfEnded();
    if (!exitStatus_) {
        kill(pid_, SIGTERM);
    }
}

}  // namespace tavigo
