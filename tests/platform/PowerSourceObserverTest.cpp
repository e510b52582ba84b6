#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <deque>

#include "kit/logging/QuorAppLogger.h"
#include "platform/environment/PowerSourceObserver.h"
#include "platform/environment/UdevPowerSupplyEventSource.h"

namespace tavigo {
namespace {

QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "tavigo_platform_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Lets the event loop run for a while, as the GUI thread would.
void runEventLoop(int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// Stands in for udev: a real pipe on the event loop; the test queues the events a kernel would send and
// writes to the pipe to wake the observer.
class PipeEventSource final : public PowerSupplyEventSource {
  public:
    struct Shared {
        int pipe[2]{-1, -1};
        std::vector<PowerSupplyEvent> current;
        std::deque<PowerSupplyEvent> waiting;
        int reads{};

        void send(std::vector<PowerSupplyEvent> events) {
            waiting.insert(waiting.end(), events.begin(), events.end());
            ASSERT_EQ(::write(pipe[1], "x", 1), 1);
        }
    };

    explicit PipeEventSource(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {
        EXPECT_EQ(::pipe2(shared_->pipe, O_NONBLOCK | O_CLOEXEC), 0);
    }
    ~PipeEventSource() override {
        ::close(shared_->pipe[0]);
        ::close(shared_->pipe[1]);
    }

    [[nodiscard]] int fileDescriptor() const override { return shared_->pipe[0]; }
    [[nodiscard]] std::vector<PowerSupplyEvent> currentSupplies() override { return shared_->current; }
    [[nodiscard]] std::vector<PowerSupplyEvent> takeEvents() override {
        char buffer[64];
        while (::read(shared_->pipe[0], buffer, sizeof buffer) > 0) {
        }
        ++shared_->reads;
        std::vector<PowerSupplyEvent> events(shared_->waiting.begin(), shared_->waiting.end());
        shared_->waiting.clear();
        return events;
    }

  private:
    std::shared_ptr<Shared> shared_;
};

const PowerSupplyEvent kMainsOffline{QStringLiteral("AC"), true, false};
const PowerSupplyEvent kMainsOnline{QStringLiteral("AC"), true, true};
const PowerSupplyEvent kBatteryCharging{QStringLiteral("BAT0"), false, std::nullopt};
const PowerSupplyEvent kMouseOnline{QStringLiteral("hidpp_battery_0"), false, true};

class PowerSourceObserverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        application();
        source->current = {kMainsOffline, {QStringLiteral("BAT0"), false, std::nullopt}};
        observer.start([this] { ++calls; });
        ASSERT_TRUE(observer.isRunning());
    }

    std::shared_ptr<PipeEventSource::Shared> source = std::make_shared<PipeEventSource::Shared>();
    PowerSourceObserver observer{std::make_unique<PipeEventSource>(source)};
    int calls{};
};

TEST_F(PowerSourceObserverTest, FiresOnceForOnePlugIn) {
    // A plug-in as the kernel reports it: the adapter, then the battery starting to charge, and a
    // repeated adapter event a moment later.
    source->send({kMainsOnline, kBatteryCharging});
    runEventLoop(100);
    source->send({kMainsOnline});
    runEventLoop(1000);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(source->reads, 2);
}

TEST_F(PowerSourceObserverTest, FiresAgainForTheUnplug) {
    source->send({kMainsOnline});
    runEventLoop(600);
    source->send({kMainsOffline});
    runEventLoop(600);
    EXPECT_EQ(calls, 2);
}

TEST_F(PowerSourceObserverTest, OneCallWhenAChargerReportsOnTwoSupplies) {
    source->send({kMainsOnline, {QStringLiteral("ucsi-source-psy-USBC000:001"), true, true}});
    runEventLoop(800);
    EXPECT_EQ(calls, 1);
}

TEST_F(PowerSourceObserverTest, StaysSilentWithoutAnAdapterChange) {
    runEventLoop(300);
    source->send({kBatteryCharging,
                  kMouseOnline,
                  kMainsOffline,
                  {QStringLiteral("ucsi-source-psy-USBC000:002"), true, false}});
    runEventLoop(600);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(source->reads, 1);
}

TEST_F(PowerSourceObserverTest, StopDropsTheRegistrationAndAPendingCall) {
    source->send({kMainsOnline});
    runEventLoop(50);
    observer.stop();
    EXPECT_FALSE(observer.isRunning());
    source->send({kMainsOffline});
    runEventLoop(600);
    EXPECT_EQ(calls, 0);
}

TEST(PowerSourceObserver, RegistersNothingWithoutASourceAndSaysSo) {
    application();
    QTemporaryDir logs;
    QuorAppLogger logger(QStringLiteral("Tavigo"), logs.path());
    PowerSourceObserver observer(nullptr, &logger);
    observer.start([] {});
    EXPECT_FALSE(observer.isRunning());

    QByteArray written;
    for (const QString& name : QDir(logs.path()).entryList(QDir::Files)) {
        QFile file(logs.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        written += file.readAll();
    }
    EXPECT_TRUE(written.contains("no udev monitor")) << written.toStdString();
    EXPECT_TRUE(written.contains("\"power\"")) << written.toStdString();
}

TEST(PowerSupplyEventOf, TellsAdaptersFromBatteriesAndPeripherals) {
    EXPECT_EQ(powerSupplyEventOf("change", QStringLiteral("AC"), "Mains", "", "1"),
              (PowerSupplyEvent{QStringLiteral("AC"), true, true}));
    EXPECT_EQ(powerSupplyEventOf("change", QStringLiteral("ucsi"), "USB", "Unknown", "0"),
              (PowerSupplyEvent{QStringLiteral("ucsi"), true, false}));
    EXPECT_EQ(powerSupplyEventOf("remove", QStringLiteral("ucsi"), "USB", "", ""),
              (PowerSupplyEvent{QStringLiteral("ucsi"), true, false}));
    EXPECT_EQ(powerSupplyEventOf("change", QStringLiteral("BAT0"), "Battery", "", ""),
              (PowerSupplyEvent{QStringLiteral("BAT0"), false, std::nullopt}));
    EXPECT_EQ(powerSupplyEventOf("change", QStringLiteral("hidpp"), "Battery", "Device", "1"),
              (PowerSupplyEvent{QStringLiteral("hidpp"), false, true}));
    EXPECT_EQ(powerSupplyEventOf("add", QStringLiteral("dock"), "Mains", "Device", "1").isAdapter, false);
}

// The kernel cannot be made to send power supply events here; this checks that the real udev monitor
// is set up (a netlink socket on the event loop) and that, with no event, it reports none and the
// observer stays silent.
TEST(UdevPowerSupplyEventSource, OpensARealMonitorThatIsQuietWithoutEvents) {
    application();
    auto source = std::make_unique<UdevPowerSupplyEventSource>();
    ASSERT_GE(source->fileDescriptor(), 0) << "no netlink socket for udev";
    EXPECT_TRUE(source->takeEvents().empty());
    for (const PowerSupplyEvent& supply : source->currentSupplies()) {
        EXPECT_FALSE(supply.supplyName.isEmpty());
    }
    PowerSourceObserver observer(std::move(source));
    int calls = 0;
    observer.start([&calls] { ++calls; });
    EXPECT_TRUE(observer.isRunning());
    runEventLoop(300);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace tavigo
