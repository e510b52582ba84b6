// The `tavigo` command: the app itself, a second launch that hands its URLs over, or the client.
#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QProcessEnvironment>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/TavigoAppDelegate.h"
#include "app/TavigoClientTexts.h"
#include "app/TavigoCommandName.h"
#include "app/TavigoCommandRun.h"
#include "app/TavigoControlClient.h"
#include "app/TavigoDesktop.h"
#include "app/TavigoInstanceHandover.h"
#include "app/TavigoInstanceLock.h"
#include "app/TavigoInvocation.h"
#include "app/TavigoStatusFollower.h"
#include "app/TavigoToolingRoots.h"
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
    TavigoClientOutcome outcome;
    if (const auto* query = invocation.as<TavigoInvocation::QueryStatus>()) {
        outcome = queryTavigoStatus(bus, query->json, language);
    } else if (const auto* follow = invocation.as<TavigoInvocation::FollowProcess>()) {
        outcome = followTavigoProcess(bus, *follow, language);
    } else {
        outcome = runTavigoCommand(bus, *invocation.as<TavigoInvocation::RunCommand>(), language);
    }
    return finish(outcome.exitCode, outcome.standardOutput, outcome.standardError);
}

// `tavigo status --follow`: runs until the instance goes away (exit 4), or until the reader of its
// output does (the write then ends the process).
int followStatus(int argc, char* argv[], const TavigoInvocation::FollowStatus& follow,
                 QuorLanguage language) {
    const QCoreApplication application(argc, argv);
    TavigoStatusFollower follower(QDBusConnection::sessionBus(), follow.format, language,
                                  [](const QString& line) {
                                      std::fputs(line.toLocal8Bit().constData(), stdout);
                                      std::fflush(stdout);
                                  });
    if (const std::optional<TavigoClientOutcome> outcome = follower.start()) {
        return finish(outcome->exitCode, outcome->standardOutput, outcome->standardError);
    }
    QObject::connect(&follower, &TavigoStatusFollower::instanceGone, &follower, [language] {
        std::fputs((clienttext::instanceWentAway(language) + u'\n').toLocal8Bit().constData(), stderr);
        QCoreApplication::exit(static_cast<int>(TavigoExitCode::noInstance));
    });
    return QCoreApplication::exec();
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

std::unique_ptr<WakeStudioViewModel> makeController(QuorAppLogger& logger, QuorLanguagePreference& language,
                                                    bool isDesktop) {
    LinuxWakeServiceSetup setup;
    setup.roots = withTavigoToolingRoots(std::move(setup.roots), QProcessEnvironment::systemEnvironment());
    setup.loginSessionId = qEnvironmentVariable("XDG_SESSION_ID");
    setup.logger = &logger;
    WakeStudioServices services = makeLinuxWakeServices(std::move(setup));
    services.launchAtLogin = std::make_unique<QuorLaunchAtLogin>(QuorLaunchAtLogin::userAutostartFolder(),
                                                                 QCoreApplication::applicationFilePath());
    services.languagePreference = &language;
    if (isDesktop) {
        services.exportPicker = TavigoDesktop::makeExportPicker();
    }
    return std::make_unique<WakeStudioViewModel>(std::move(services));
}

// The claim on being this session's one instance: the bus name, or, without a session bus, the lock
// file. `heldElsewhere` when another process is the instance.
struct InstanceClaim {
    std::unique_ptr<TavigoBusInstance> busInstance;
    std::optional<TavigoInstanceLock> lock;
    bool heldElsewhere{};
};

InstanceClaim claimInstance(const QDBusConnection& sessionBus) {
    InstanceClaim claim;
    if (sessionBus.isConnected()) {
        claim.busInstance = TavigoBusInstance::claim(sessionBus);
        claim.heldElsewhere = !claim.busInstance;
        return claim;
    }
    Result<TavigoInstanceLock, TavigoInstanceLock::Failure> acquired =
        TavigoInstanceLock::acquire(TavigoInstanceLock::defaultRuntimeDirectory());
    if (acquired) {
        claim.lock.emplace(std::move(acquired).value());
    } else {
        claim.heldElsewhere = acquired.error() == TavigoInstanceLock::Failure::heldElsewhere;
    }
    return claim;
}

// The one instance: it owns the bus name, or, without a session bus, the lock file. A later launch
// hands its URLs to it and ends. The desktop mode puts the tray and the windows around the controller.
int runInstance(const TavigoInvocation::LaunchApp& launch, QuorLanguagePreference& language, bool isDesktop) {
    const QDBusConnection sessionBus = QDBusConnection::sessionBus();
    InstanceClaim claim = claimInstance(sessionBus);
    if (claim.heldElsewhere) {
        return sessionBus.isConnected()
                   ? handOver(sessionBus, launch.urls, language.current())
                   : finish(TavigoExitCode::noInstance, {},
                            clienttext::alreadyRunningWithoutSessionBus(language.current()) + u'\n');
    }
    QuorAppLogger& logger = QuorAppLogger::shared(QStringLiteral("Tavigo"));
    TavigoAppDelegate delegate(makeController(logger, language, isDesktop), std::move(claim.busInstance),
                               QDBusConnection::systemBus(), logger);
    // The tray icon goes up before the launch is logged: the first line of a new log is written to
    // disk and synced, which can take longer than all the rest of the start.
    std::unique_ptr<TavigoDesktop> desktop;
    if (isDesktop) {
        desktop = std::make_unique<TavigoDesktop>(delegate.controller(), logger);
        desktop->serve(delegate);
    }
    delegate.applicationDidFinishLaunching(launch.urls);
    return QCoreApplication::exec();
}

void warnNotKeptAwake(const QString& error, QuorLanguage language) {
    std::fputs(
        (clienttext::runsWithoutKeepingAwake(error.trimmed(), language) + u'\n').toLocal8Bit().constData(),
        stderr);
}

// `tavigo run` beside a running instance, which follows the command's pid; or, where another process
// holds the lock file and no bus reaches it, without keeping the computer awake.
int runBesideInstance(TavigoCommandRun& command, const TavigoProcessRequest& request, QuorLanguage language) {
    const QDBusConnection sessionBus = QDBusConnection::sessionBus();
    if (!sessionBus.isConnected()) {
        warnNotKeptAwake(clienttext::alreadyRunningWithoutSessionBus(language), language);
    } else {
        const TavigoClientOutcome asked = requestKeepAwakeWhile(sessionBus, request, language);
        // A command that is over before the instance could follow it needs no word.
        if (asked.exitCode != TavigoExitCode::done && !command.hasEnded()) {
            warnNotKeptAwake(asked.standardError, language);
        }
    }
    QObject::connect(&command, &TavigoCommandRun::exited, &command,
                     [](int status) { QCoreApplication::exit(status); });
    return QCoreApplication::exec();
}

// `tavigo run` with no instance: this process is the instance (headless, on the bus and the state
// file) until the command ends and the controller has let its session go, so the session is
// recorded with the reason it ended for.
int runAsInstance(TavigoCommandRun& command, const TavigoProcessRequest& request, InstanceClaim claim,
                  QuorLanguagePreference& language) {
    QuorAppLogger& logger = QuorAppLogger::shared(QStringLiteral("Tavigo"));
    TavigoAppDelegate delegate(makeController(logger, language, false), std::move(claim.busInstance),
                               QDBusConnection::systemBus(), logger);
    delegate.applicationDidFinishLaunching({});
    if (!delegate.keepAwakeWhileProcessRuns(request) && !command.hasEnded()) {
        warnNotKeptAwake(clienttext::processNotFollowed(request.processID, language.current()),
                         language.current());
    }
    WakeStudioViewModel& controller = delegate.controller();
    const auto quitOnceLetGo = [&controller, pid = request.processID] {
        const auto* followed =
            controller.activeSession()
                ? controller.activeSession()->mode.as<WakeSessionMode::WhileProcessRunning>()
                : nullptr;
        if (followed == nullptr || followed->processID != pid) {
            QCoreApplication::quit();
        }
    };
    int exitStatus = 0;
    QObject::connect(&command, &TavigoCommandRun::exited, &command, [&](int status) {
        exitStatus = status;
        QObject::connect(&controller, &WakeStudioViewModel::activeSessionChanged, &command, quitOnceLetGo);
        quitOnceLetGo();
    });
    QCoreApplication::exec();
    return exitStatus;
}

// `tavigo run [--display yes|no] [--reason TEXT] -- COMMAND [ARG…]`: exits with the command's status.
int runWhileCommand(int argc, char* argv[], const TavigoInvocation::RunProcess& run,
                    QuorLanguagePreference& language) {
    // Before the application object and any thread: it blocks the signals it passes on.
    TavigoCommandRun command;
    const QCoreApplication application(argc, argv);
    if (const std::optional<TavigoRunFailure> failure = command.start(run.command, language.current())) {
        std::fputs((failure->message + u'\n').toLocal8Bit().constData(), stderr);
        return failure->exitStatus;
    }
    const TavigoProcessRequest request{command.processID(),
                                       run.reason.isEmpty() ? tavigoCommandName(run.command) : run.reason,
                                       run.keepDisplayAwake};
    InstanceClaim claim = claimInstance(QDBusConnection::sessionBus());
    if (claim.heldElsewhere) {
        return runBesideInstance(command, request, language.current());
    }
    return runAsInstance(command, request, std::move(claim), language);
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
    if (const auto* follow = invocation.as<TavigoInvocation::FollowStatus>()) {
        return followStatus(argc, argv, *follow, language.current());
    }
    if (const auto* run = invocation.as<TavigoInvocation::RunProcess>()) {
        return runWhileCommand(argc, argv, *run, language);
    }
    const auto* launch = invocation.as<TavigoInvocation::LaunchApp>();
    if (launch == nullptr) {
        return runClient(argc, argv, invocation, language.current());
    }
    // Without a display (an SSH login, a service) a GUI application could not even start; the
    // launch then hands its URLs over, or runs the instance without tray and windows.
    if (launch->headless || !hasDisplay()) {
        const QCoreApplication application(argc, argv);
        return runInstance(*launch, language, false);
    }
    const QApplication application(argc, argv);
    return runInstance(*launch, language, true);
}
