#include "app/TavigoAppDelegate.h"

#include <QCoreApplication>
#include <QTimer>

#include "app/TavigoLaunchMessage.h"
#include "core/url/WakeURLCommand.h"

namespace tavigo {

namespace {

TavigoStatus withoutRemainingTime(TavigoStatus status) {
    status.remainingSeconds.reset();
    return status;
}

}  // namespace

TavigoAppDelegate::TavigoAppDelegate(std::unique_ptr<WakeStudioViewModel> controller,
                                     std::unique_ptr<TavigoBusInstance> busInstance,
                                     const QDBusConnection& systemBus, QuorAppLogger& logger, QObject* parent)
    : QObject(parent),
      logger_(logger),
      controller_(std::move(controller)),
      busInstance_(std::move(busInstance)),
      wakeWatcher_(systemBus) {
    connect(&wakeWatcher_, &SystemWakeWatcher::systemDidWake, controller_.get(),
            &WakeStudioViewModel::handleSystemDidWake);
    // Quitting runs the controller's termination through the application's aboutToQuit.
    connect(&quitSignals_, &UnixQuitSignals::quitRequested, QCoreApplication::instance(),
            &QCoreApplication::quit);
    if (busInstance_) {
        serveBus();
    }
}

void TavigoAppDelegate::serveBus() {
    FreedesktopApplicationAdaptor::Handlers application;
    application.activate = [this](const TavigoActivation& activation) {
        if (onActivate_) {
            onActivate_(activation);
        }
    };
    application.open = [this](const QStringList& urls, const TavigoActivation& activation) {
        currentActivation_ = activation;
        openURLs(urls);
        currentActivation_ = {};
    };
    busInstance_->application().setHandlers(std::move(application));
    busInstance_->control().setHandlers(
        {.status = [this] { return QString::fromUtf8(tavigoStatusJson(status())); },
         .run = [this](const QString& url) { return runURL(url); },
         .runWhile =
             [this](const TavigoProcessRequest& request) { return keepAwakeWhileProcessRuns(request); }});
    announced_ = withoutRemainingTime(status());
    // The signals of what the status shows; the clock's `nowChanged` is left out on purpose.
    WakeStudioViewModel* vm = controller_.get();
    for (auto signal :
         {&WakeStudioViewModel::activeSessionChanged, &WakeStudioViewModel::assertionStatusChanged,
          &WakeStudioViewModel::screenLockedChanged, &WakeStudioViewModel::settingsChanged,
          &WakeStudioViewModel::clamshellGuardStateChanged}) {
        connect(vm, signal, this, &TavigoAppDelegate::announceIfStatusChanged);
    }
}

void TavigoAppDelegate::applicationDidFinishLaunching(const QStringList& urls) {
    logger_.info(tavigoLaunchMessageOfThisMachine(QuorAppVersion::current()), QStringLiteral("lifecycle"));
    if (!urls.isEmpty()) {
        QTimer::singleShot(0, this, [this, urls] { openURLs(urls); });
    }
}

void TavigoAppDelegate::setActivationHandler(std::function<void(const TavigoActivation&)> onActivate) {
    onActivate_ = std::move(onActivate);
}

void TavigoAppDelegate::openURLs(const QStringList& urls) {
    for (const QString& url : urls) {
        runURL(url);
    }
}

bool TavigoAppDelegate::runURL(const QString& url) {
    const std::optional<WakeURLCommand> command = WakeURLCommand::parse(url);
    if (!command) {
        return false;
    }
    controller_->handleURLCommand(*command);
    return true;
}

bool TavigoAppDelegate::keepAwakeWhileProcessRuns(const TavigoProcessRequest& request) {
    std::optional<WakePowerPolicy> policy;
    if (request.keepDisplayAwake) {
        policy = controller_->settings().defaultPolicy;
        policy->keepDisplayAwake = *request.keepDisplayAwake;
    }
    return controller_->startWhileProcessRunning(request.processID, request.commandName, policy);
}

TavigoStatus TavigoAppDelegate::status() const {
    const TavigoStatusSource source{.activeSession = controller_->activeSession(),
                                    .isAwake = controller_->isAwake(),
                                    .assertionStatus = controller_->assertionStatus(),
                                    .isClamshellGuardActive = controller_->isClamshellGuardActive(),
                                    .isScreenLocked = controller_->isScreenLocked()};
    return makeTavigoStatus(source, QDateTime::currentDateTimeUtc(), QuorAppVersion::current());
}

// Rule ticks republish the session (its watched-file fields move), so the status itself decides.
void TavigoAppDelegate::announceIfStatusChanged() {
    TavigoStatus now = withoutRemainingTime(status());
    if (announced_ == now) {
        return;
    }
    announced_ = std::move(now);
    busInstance_->control().announceStatusChange();
}

}  // namespace tavigo
