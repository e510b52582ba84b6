#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include "ClamshellGuardRig.h"
#include "ControllerRig.h"
#include "controller/WakeStudioViewModel.h"
#include "controller/linux/LinuxWakeServices.h"
#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo::testing {
namespace {

const ListedInhibitor kGuardInhibitor{QStringLiteral("handle-lid-switch:sleep:idle"),
                                      QStringLiteral("Tavigo Closed-Display Guard"), QStringLiteral("block")};

// The controller on the Linux services of the rig's laptop: its sysfs, its private logind and the
// real guard helper, installed and remembered, reached through the real `sudo -n`.
class WakeStudioClosedDisplayRootTest : public ClamshellGuardRig {
  protected:
    void SetUp() override {
        ClamshellGuardRig::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        testApplication();
        installHelper(configuredGuardScript());
        logger_ = std::make_unique<QuorAppLogger>("Tavigo", path("logs"));
        language_ =
            std::make_unique<QuorLanguagePreference>(QuorLocalizationStore::shared(), path("settings.ini"));
        language_->setCurrent(QuorLanguage::en);

        LinuxWakeServiceSetup setup{.installer = *installer_, .logger = logger_.get()};
        setup.roots.sysfsRoot = path("sys");
        setup.roots.procfsRoot = path("proc");
        setup.roots.systemBus = logind_->connection();
        setup.roots.sessionBus = QDBusConnection(QString());
        setup.roots.x11DisplayName.clear();
        setup.roots.pulseServer = path("no-sound-server");
        setup.roots.applicationFolders.clear();
        WakeStudioServices services = makeLinuxWakeServices(std::move(setup));
        services.stateFilePath = path("state/state.json");
        services.languagePreference = language_.get();
        controller_ = std::make_unique<WakeStudioViewModel>(std::move(services));
        ASSERT_TRUE(runEventLoopUntil([&] { return controller_->isClamshellAuthorizationRemembered(); }));
    }

    // What the kernel shows when the charger is pulled: the adapter offline, the battery discharging.
    void unplugCharger() const {
        setAdapterOnline(false);
        QFile status(path("sys/class/power_supply/BAT0/status"));
        ASSERT_TRUE(status.open(QIODevice::WriteOnly | QIODevice::Truncate));
        status.write("Discharging\n");
    }

    void TearDown() override {
        controller_.reset();
        ClamshellGuardRig::TearDown();
    }

    std::unique_ptr<QuorAppLogger> logger_;
    std::unique_ptr<QuorLanguagePreference> language_;
    std::unique_ptr<WakeStudioViewModel> controller_;
};

TEST_F(WakeStudioClosedDisplayRootTest, ClosedDisplayModeHoldsTheLidInhibitorUntilTheChargerIsPulled) {
    WakeStudioViewModel& vm = *controller_;
    ASSERT_TRUE(vm.environment().power.isPluggedIn);
    vm.setClosedDisplayMode(true);
    ASSERT_TRUE(runEventLoopUntil([&] { return vm.isClamshellGuardActive(); }))
        << "toast: " << vm.toastMessage().value_or(QString()).toStdString();
    const std::vector<ListedInhibitor> held = inhibitors();
    EXPECT_EQ(std::count(held.begin(), held.end(), kGuardInhibitor), 1);
    EXPECT_TRUE(vm.kernelSleepDisabled());
    ASSERT_TRUE(vm.activeSession());
    EXPECT_TRUE(vm.activeSession()->policy.allowClosedDisplayMode);

    QThread::msleep(1100);  // long enough to be recorded
    unplugCharger();
    vm.handlePowerSourceChanged();
    EXPECT_EQ(vm.clamshellGuardState(), ClamshellGuardState::inactive());
    EXPECT_FALSE(vm.activeSession());
    ASSERT_FALSE(vm.history().empty());
    EXPECT_EQ(vm.history().front().endReason, WakeEndReason::chargerDisconnectedClamshell);
    EXPECT_TRUE(waitUntil([&] { return guardInhibitorCount() == 0; }));
    EXPECT_TRUE(runEventLoopUntil([&] { return !vm.kernelSleepDisabled(); }));
}

}  // namespace
}  // namespace tavigo::testing
