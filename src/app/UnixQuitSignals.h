#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace tavigo {

// Turns SIGTERM, SIGINT and SIGHUP into one `quitRequested` on the event loop of the thread that
// built it, so that the app ends through its normal shutdown (and its will-terminate work runs once)
// however often and however fast the signals come. The handler only writes the signal's number to a
// pipe, which is all a signal handler may safely do; the pipe's read end sits on the event loop.
// One instance at a time; the previous handlers come back when it is destroyed.
class UnixQuitSignals final : public QObject {
    Q_OBJECT

  public:
    explicit UnixQuitSignals(QObject* parent = nullptr);
    ~UnixQuitSignals() override;

    // False when the pipe or a handler could not be set up (or another instance is active).
    [[nodiscard]] bool isInstalled() const { return notifier_ != nullptr; }

  signals:
    // Emitted once, for the first of the signals; later ones are absorbed.
    void quitRequested(int signalNumber);

  private:
    void drain();

    int readEnd_{-1};
    int writeEnd_{-1};
    bool requested_{};
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace tavigo
