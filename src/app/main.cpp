// The `tavigo` command: the app itself, a second launch that hands its URLs over, or the client.
#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/TavigoAppDelegate.h"
#include "app/TavigoClientTexts.h"
#include "app/TavigoControlClient.h"
#include "app/TavigoInstanceHandover.h"
#include "app/TavigoInstanceLock.h"
#include "app/TavigoInvocation.h"
#include "controller/linux/LinuxWakeServices.h"
#include "kit/localization/QuorLocalizationStore.h"

using namespace tavigo;

namespace {

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int index = 1; index < argc; ++index) {
        arguments << QString::fromLocal8Bit(argv[index]);
    }
    return arguments;
}

int finish(TavigoExitCode code, const QString& standardOutput, const QString& standardError) {
    std::fputs(standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(standardError.toLocal8Bit().constData(), stderr);
    return static_cast<int>(code);
}

int reply(const TavigoInvocation::Reply& reply) {
    const QString text = reply.text.endsWith(u'\n') ? reply.text : reply.text + u'\n';
    return reply.exitCode == TavigoExitCode::done ? finish(reply.exitCode, text, {})
                                                  : finish(reply.exitCode, {}, text);
}

int runClient(int argc, char* argv[], const TavigoInvocation& invocation, QuorLanguage language) {
    const QCoreApplication application(argc, argv);
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const auto* query = invocation.as<TavigoInvocation::QueryStatus>();
    const TavigoClientOutcome outcome =
        query != nullptr ? queryTavigoStatus(bus, query->json, language)
                         : runTavigoCommand(bus, *invocation.as<TavigoInvocation::RunCommand>(), language);
    return finish(outcome.exitCode, outcome.standardOutput, outcome.standardError);
}

// Hands this launch's URLs to the running instance: exits 0 once it took them.
int handOver(const QDBusConnection& bus, const QStringList& urls, QuorLanguage language) {
    const Result<QDBusMessage, QString> handed =
        handOverToRunningInstance(bus, urls, TavigoActivation::fromEnvironment());
    if (!handed) {
        return finish(TavigoExitCode::noInstance, {},
                      clienttext::handOverFailed(handed.error(), language) + u'\n');
    }
    return static_cast<int>(TavigoExitCode::done);
}

std::unique_ptr<WakeStudioViewModel> makeController(QuorAppLogger& logger, QuorLanguagePreference& language) {
    LinuxWakeServiceSetup setup;
    setup.loginSessionId = qEnvironmentVariable("XDG_SESSION_ID");
    setup.logger = &logger;
    WakeStudioServices services = makeLinuxWakeServices(std::move(setup));
    services.launchAtLogin = std::make_unique<QuorLaunchAtLogin>(QuorLaunchAtLogin::userAutostartFolder(),
                                                                 QCoreApplication::applicationFilePath());
    services.languagePreference = &language;
    return std::make_unique<WakeStudioViewModel>(std::move(services));
}

// The one instance: it owns the bus name, or, without a session bus, the lock file. A later launch
// hands its URLs to it and ends.
int runInstance(const TavigoInvocation::LaunchApp& launch, QuorLanguagePreference& language) {
    const QDBusConnection sessionBus = QDBusConnection::sessionBus();
    std::unique_ptr<TavigoBusInstance> busInstance;
    std::optional<TavigoInstanceLock> lock;
    if (sessionBus.isConnected()) {
        busInstance = TavigoBusInstance::claim(sessionBus);
        if (!busInstance) {
            return handOver(sessionBus, launch.urls, language.current());
        }
    } else {
        Result<TavigoInstanceLock, TavigoInstanceLock::Failure> acquired =
            TavigoInstanceLock::acquire(TavigoInstanceLock::defaultRuntimeDirectory());
        if (!acquired && acquired.error() == TavigoInstanceLock::Failure::heldElsewhere) {
            return finish(TavigoExitCode::noInstance, {},
                          clienttext::alreadyRunningWithoutSessionBus(language.current()) + u'\n');
        }
        if (acquired) {
            lock.emplace(std::move(acquired).value());
        }
    }
    QuorAppLogger& logger = QuorAppLogger::shared(QStringLiteral("Tavigo"));
    TavigoAppDelegate delegate(makeController(logger, language), std::move(busInstance),
                               QDBusConnection::systemBus(), logger);
    delegate.applicationDidFinishLaunching(launch.urls);
    return QCoreApplication::exec();
}

bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char* argv[]) {
    // The command line is read before any application object exists: the client needs no display.
    QuorLanguagePreference language(QuorLocalizationStore::shared());
    const TavigoInvocation invocation = parseTavigoCommandLine(argumentsOf(argc, argv), language.current());
    if (const auto* given = invocation.as<TavigoInvocation::Reply>()) {
        return reply(*given);
    }
    const auto* launch = invocation.as<TavigoInvocation::LaunchApp>();
    if (launch == nullptr) {
        return runClient(argc, argv, invocation, language.current());
    }
    // Without a display (an SSH login, a service) a GUI application could not even start; the
    // launch then hands its URLs over, or runs the instance without tray and windows.
    if (launch->headless || !hasDisplay()) {
        const QCoreApplication application(argc, argv);
        return runInstance(*launch, language);
    }
    // The tray and the windows join here; until then the desktop mode runs windowless too.
    const QApplication application(argc, argv);
    return runInstance(*launch, language);
}
