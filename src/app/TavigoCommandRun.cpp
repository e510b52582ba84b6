#include "app/TavigoCommandRun.h"

#include <spawn.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "app/TavigoClientTexts.h"

extern char** environ;

namespace tavigo {

namespace {

constexpr int kPassedOnSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2};

// A signal another process sent with kill, sigqueue or tgkill. The terminal's signals (Ctrl+C,
// Ctrl+\, a hangup) come from the kernel and reach the whole foreground process group, the
// command included, by themselves.
bool sentByAProcess(const signalfd_siginfo& info) {
    return static_cast<int>(info.ssi_code) <= 0;
}

}  // namespace

int shellExitStatus(int waitStatus) {
    if (WIFSIGNALED(waitStatus)) {
        return 128 + WTERMSIG(waitStatus);
    }
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 1;
}

TavigoCommandRun::TavigoCommandRun() {
    sigemptyset(&blocked_);
    for (const int signal : kPassedOnSignals) {
        sigaddset(&blocked_, signal);
    }
    sigaddset(&blocked_, SIGCHLD);
    pthread_sigmask(SIG_BLOCK, &blocked_, &originalMask_);
    signalDescriptor_ = signalfd(-1, &blocked_, SFD_CLOEXEC | SFD_NONBLOCK);
    signalError_ = signalDescriptor_ < 0 ? errno : 0;
}

// The signals stay blocked: the process is about to end, and one still pending must not end it
// with a signal in place of the command's status.
TavigoCommandRun::~TavigoCommandRun() {
    signalNotifier_.reset();
    if (signalDescriptor_ >= 0) {
        ::close(signalDescriptor_);
    }
}

std::optional<TavigoRunFailure> TavigoCommandRun::start(const QStringList& command, QuorLanguage language) {
    if (signalDescriptor_ < 0) {
        return TavigoRunFailure{
            126, clienttext::commandNotStarted(command.value(0), QString::fromLocal8Bit(std::strerror(errno)),
                                               language)};
    }
    signalNotifier_ = std::make_unique<QSocketNotifier>(signalDescriptor_, QSocketNotifier::Read);
    connect(signalNotifier_.get(), &QSocketNotifier::activated, this, &TavigoCommandRun::readSignals);

    std::vector<QByteArray> words;
    for (const QString& word : command) {
        words.push_back(word.toLocal8Bit());
    }
    std::vector<char*> argv;
    for (QByteArray& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &originalMask_);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    const int error = posix_spawnp(&child_, argv.front(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error == 0) {
        return std::nullopt;
    }
    child_ = 0;
    if (error == ENOENT) {
        return TavigoRunFailure{127, clienttext::commandNotFound(command.first(), language)};
    }
    return TavigoRunFailure{
        126, clienttext::commandNotStarted(command.first(), QString::fromLocal8Bit(std::strerror(error)),
                                           language)};
}

bool TavigoCommandRun::hasEnded() const {
    if (exitStatus_) {
        return true;
    }
    siginfo_t info{};
    return child_ > 0 && waitid(P_PID, static_cast<id_t>(child_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == child_;
}

void TavigoCommandRun::readSignals() {
    signalfd_siginfo info{};
    bool childChanged = false;
    while (::read(signalDescriptor_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
        if (info.ssi_signo == SIGCHLD) {
            childChanged = true;
        } else if (child_ > 0 && !exitStatus_ && sentByAProcess(info)) {
            ::kill(child_, static_cast<int>(info.ssi_signo));
        }
    }
    if (childChanged) {
        collectExit();
    }
}

void TavigoCommandRun::collectExit() {
    int status = 0;
    if (exitStatus_ || child_ <= 0 || ::waitpid(child_, &status, WNOHANG) != child_) {
        return;
    }
    exitStatus_ = shellExitStatus(status);
    emit exited(*exitStatus_);
}

}  // namespace tavigo
