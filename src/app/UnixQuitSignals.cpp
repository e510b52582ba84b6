#include "app/UnixQuitSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace tavigo {

namespace {

constexpr std::array kQuitSignals{SIGTERM, SIGINT, SIGHUP};

// The pipe the handler writes to; -1 while no instance is active.
std::atomic<int> gWriteEnd{-1};
std::array<struct sigaction, kQuitSignals.size()> gPreviousActions{};

extern "C" void writeSignalNumber(int signalNumber) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a request; dropping this byte loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(gWriteEnd.load(), &byte, 1);
    errno = savedErrno;
}

bool installHandlers() {
    struct sigaction action {};
    action.sa_handler = writeSignalNumber;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
        if (::sigaction(kQuitSignals[i], &action, &gPreviousActions[i]) != 0) {
            return false;
        }
    }
    return true;
}

void restoreHandlers() {
    for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
        ::sigaction(kQuitSignals[i], &gPreviousActions[i], nullptr);
    }
}

}  // namespace

UnixQuitSignals::UnixQuitSignals(QObject* parent) : QObject(parent) {
    std::array<int, 2> ends{};
    if (gWriteEnd.load() >= 0 || ::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    gWriteEnd.store(writeEnd_);
    if (!installHandlers()) {
        restoreHandlers();
        gWriteEnd.store(-1);
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &UnixQuitSignals::drain);
}

UnixQuitSignals::~UnixQuitSignals() {
    if (notifier_) {
        notifier_.reset();
        restoreHandlers();
        gWriteEnd.store(-1);
    }
    if (readEnd_ >= 0) {
        ::close(readEnd_);
        ::close(writeEnd_);
    }
}

void UnixQuitSignals::drain() {
    std::array<unsigned char, 64> bytes{};
    ssize_t count = 0;
    int first = 0;
    while ((count = ::read(readEnd_, bytes.data(), bytes.size())) > 0) {
        if (first == 0) {
            first = bytes[0];
        }
    }
    if (first != 0 && !requested_) {
        requested_ = true;
        emit quitRequested(first);
    }
}

}  // namespace tavigo
