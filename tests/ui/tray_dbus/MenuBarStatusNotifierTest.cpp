#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QImage>
#include <memory>
#include <optional>

#include "../tray/TrayRig.h"
#include "DbusMockService.h"
#include "PrivateDbusDaemon.h"
#include "XvfbDisplay.h"

namespace tavigo::testing {
namespace {

const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kItem = QStringLiteral("org.kde.StatusNotifierItem");

// A private session bus with a StatusNotifierWatcher stand-in that keeps the items registered with it
// and says a host is there, and an X display without any tray: Qt then makes the tray icon a
// StatusNotifierItem. Qt decides that once per process, at the first tray icon, and reads the session
// bus from the environment, so all of it comes before the QApplication.
class StatusNotifierDesktop : public ::testing::Environment {
  public:
    static const PrivateDbusDaemon& bus() { return *bus_; }

    void SetUp() override {
        bus_ = std::make_unique<PrivateDbusDaemon>();
        ASSERT_TRUE(bus_->isRunning()) << bus_->failure().toStdString();
        watcher_.emplace(DbusMockService::bare(bus_->address(), false, kWatcher, kWatcherPath, kWatcher));
        ASSERT_TRUE(watcher_->isReady()) << watcher_->failure().toStdString();
        ASSERT_TRUE(watcher_->runControlScript(
            kWatcherPath,
            "mock.AddProperties('', {'IsStatusNotifierHostRegistered': True, 'ProtocolVersion': "
            "dbus.Int32(0),"
            " 'RegisteredStatusNotifierItems': dbus.Array([], signature='s')})\n"
            "mock.AddMethods('', [('RegisterStatusNotifierItem', 's', '',"
            " 'self.Set(\"org.kde.StatusNotifierWatcher\", \"RegisteredStatusNotifierItems\","
            " self.Get(\"org.kde.StatusNotifierWatcher\", \"RegisteredStatusNotifierItems\") + [args[0]])'),"
            " ('RegisterStatusNotifierHost', 's', '', '')])\n"))
            << watcher_->failure().toStdString();
        display_ = std::make_unique<XvfbDisplay>();
        ASSERT_TRUE(display_->isRunning()) << display_->failure().toStdString();
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus_->address().toUtf8());
        qputenv("DISPLAY", display_->name().toUtf8());
        qputenv("QT_QPA_PLATFORM", "xcb");
        widgetApplication();
    }

    void TearDown() override {
        watcher_.reset();
        display_.reset();
        bus_.reset();
    }

  private:
    static inline std::unique_ptr<PrivateDbusDaemon> bus_;
    std::optional<DbusMockService> watcher_;
    std::unique_ptr<XvfbDisplay> display_;
};

const auto* const desktop = ::testing::AddGlobalTestEnvironment(new StatusNotifierDesktop);

// A connection of the test's own, as a panel's would be.
QDBusConnection panelConnection() {
    return QDBusConnection::connectToBus(StatusNotifierDesktop::bus().address(), QStringLiteral("panel"));
}

// Reads a property without blocking the event loop that serves the item, which lives in this process.
std::optional<QVariant> property(const QString& service, const QString& path, const QString& interface,
                                 const QString& name) {
    QDBusMessage get = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << interface << name;
    QDBusPendingReply<QDBusVariant> reply = panelConnection().asyncCall(get);
    if (!runEventLoopUntil([&] { return reply.isFinished(); }) || reply.isError()) {
        return std::nullopt;
    }
    return reply.value().variant();
}

QStringList registeredItems() {
    const auto items =
        property(kWatcher, kWatcherPath, kWatcher, QStringLiteral("RegisteredStatusNotifierItems"));
    return items ? items->toStringList() : QStringList{};
}

// One image of an (iiay) list: width, height and ARGB32 pixels in network byte order.
QImage readImage(const QDBusArgument& argument) {
    int width = 0;
    int height = 0;
    QByteArray pixels;
    argument.beginStructure();
    argument >> width >> height >> pixels;
    argument.endStructure();
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto* p = reinterpret_cast<const uchar*>(pixels.constData()) + 4 * (y * width + x);
            image.setPixel(x, y, qRgba(p[1], p[2], p[3], p[0]));
        }
    }
    return image;
}

// The images of an a(iiay) list.
std::vector<QImage> readImages(const QDBusArgument& argument) {
    std::vector<QImage> images;
    argument.beginArray();
    while (!argument.atEnd()) {
        images.push_back(readImage(argument));
    }
    argument.endArray();
    return images;
}

// A property of the item whose value is a D-Bus structure or list; an empty argument when unread.
QDBusArgument itemProperty(const QString& service, const QString& name) {
    const auto value = property(service, QStringLiteral("/StatusNotifierItem"), kItem, name);
    return value ? value->value<QDBusArgument>() : QDBusArgument();
}

// The largest image of the item's IconPixmap.
QImage iconImage(const QString& service) {
    const QDBusArgument argument = itemProperty(service, QStringLiteral("IconPixmap"));
    if (argument.currentType() == QDBusArgument::UnknownType) {
        return {};
    }
    QImage largest;
    for (const QImage& image : readImages(argument)) {
        if (image.width() > largest.width()) {
            largest = image;
        }
    }
    return largest;
}

// The title of the item's ToolTip (icon name, images, title, text).
QString toolTipTitle(const QString& service) {
    const QDBusArgument argument = itemProperty(service, QStringLiteral("ToolTip"));
    if (argument.currentType() == QDBusArgument::UnknownType) {
        return {};
    }
    QString iconName;
    QString title;
    QString text;
    argument.beginStructure();
    argument >> iconName;
    (void)readImages(argument);
    argument >> title >> text;
    argument.endStructure();
    return title;
}

TEST(MenuBarStatusNotifierTest, TheItemRegistersAndItsToolTipAndIconFollowASession) {
    TrayRig rig;
    rig.make();
    ASSERT_TRUE(runEventLoopUntil([] { return !registeredItems().isEmpty(); })) << "no item registered";
    const QString item = registeredItems().front();
    const auto status =
        property(item, QStringLiteral("/StatusNotifierItem"), kItem, QStringLiteral("Status"));
    ASSERT_TRUE(status) << "no item at " << item.toStdString();
    EXPECT_EQ(status->toString(), "Active");

    const QColor idle = QGuiApplication::palette().color(QPalette::WindowText);
    EXPECT_EQ(toolTipTitle(item), "Tavigo · Standby · Right-click to wake now");
    EXPECT_EQ(drawnColor(iconImage(item)), idle);

    rig.vm().startSession(WakeSessionMode::duration(30 * 60), WakePowerPolicy::fullAwake,
                          WakeSessionOrigin::manual());
    const QString awake =
        QStringLiteral("30m · Tavigo · Awake (30m · Display + System) · Right-click to stop");
    EXPECT_TRUE(runEventLoopUntil([&] { return toolTipTitle(item) == awake; }))
        << toolTipTitle(item).toStdString();
    EXPECT_TRUE(runEventLoopUntil([&] { return drawnColor(iconImage(item)) == QColor(255, 168, 92); }));

    rig.vm().stopSession(WakeEndReason::manualStop);
    EXPECT_TRUE(runEventLoopUntil(
        [&] { return toolTipTitle(item) == "Tavigo · Standby · Right-click to wake now"; }));
    EXPECT_TRUE(runEventLoopUntil([&] { return drawnColor(iconImage(item)) == idle; }));
}

}  // namespace
}  // namespace tavigo::testing
