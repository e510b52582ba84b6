#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>

#include "OpenboxDesktop.h"
#include "TestEventLoop.h"
#include "UiRig.h"
#include "kit/design/QuorUnifiedHeaderBar.h"
#include "ui/window/WakeStudioWindowController.h"

namespace tavigo::testing {
namespace {

// The test process's desktop: the studio window is moved and resized by openbox, as the window
// manager of a real session does. The QApplication is made on it, so it comes first.
class WindowManagerDesktop : public ::testing::Environment {
  public:
    static XvfbDisplay& display() { return desktop_->display(); }

    void SetUp() override {
        desktop_ = std::make_unique<OpenboxDesktop>();
        ASSERT_TRUE(desktop_->failure().isEmpty()) << desktop_->failure().toStdString();
        widgetApplication();
    }

    void TearDown() override { desktop_.reset(); }

  private:
    static inline std::unique_ptr<OpenboxDesktop> desktop_;
};

const auto* const desktop = ::testing::AddGlobalTestEnvironment(new WindowManagerDesktop);

// Notes the pointer events a widget or window is given.
class PointerEvents : public QObject {
  public:
    explicit PointerEvents(QObject& target) { target.installEventFilter(this); }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        presses += event->type() == QEvent::MouseButtonPress ? 1 : 0;
        moves += event->type() == QEvent::MouseMove ? 1 : 0;
        return false;
    }

    int presses{};
    int moves{};
};

void xdotool(const QStringList& arguments) {
    ASSERT_EQ(WindowManagerDesktop::display().run(QStringLiteral("xdotool"), arguments), QString());
}

void pointerTo(QPoint point) {
    xdotool({QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())});
}

// The first move of a drag, past the drag distance: the header hands the drag to the window manager
// there, so the window follows the pointer from that point on.
const QPoint firstMove(12, 0);

// A person's drag from `from` by `by`: the press, the first move, the rest of the way in steps, and
// the release.
void drag(QPoint from, QPoint by, PointerEvents& seen) {
    pointerTo(from);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    ASSERT_TRUE(runEventLoopUntil([&] { return seen.presses > 0; })) << "the press never arrived";
    pointerTo(from + firstMove);
    ASSERT_TRUE(runEventLoopUntil([&] { return seen.moves > 0; })) << "the move never arrived";
    for (int step = 1; step <= 10; ++step) {
        pointerTo(from + by * step / 10);
        QCoreApplication::processEvents();
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

class WakeStudioWindowDragX11Test : public ::testing::Test {
  protected:
    WakeStudioWindowDragX11Test() {
        rig.make();
        controller = std::make_unique<WakeStudioWindowController>(
            rig.vm(),
            WakeStudioWindowSetup{.settingsFile = rig.controller.path(QStringLiteral("Tavigo.conf"))});
        controller->show();
        window().setGeometry(QRect(60, 40, 1100, 700));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window()));
        // Where the window manager placed it.
        EXPECT_TRUE(runEventLoopUntil([&] { return window().size() == QSize(1100, 700); }));
        placed = window().geometry();
    }

    WakeStudioWindow& window() { return *controller->window(); }

    UiRig rig;
    std::unique_ptr<WakeStudioWindowController> controller;
    QRect placed;
};

TEST_F(WakeStudioWindowDragX11Test, ADragOnTheHeaderMovesTheWindow) {
    auto* header = window().findChild<QuorUnifiedHeaderBar*>();
    ASSERT_NE(header, nullptr);
    PointerEvents seen(*header);
    const QPoint grip = header->mapToGlobal(QPoint(header->width() / 2, header->height() / 2));
    drag(grip, QPoint(100, 60), seen);
    EXPECT_TRUE(runEventLoopUntil([&] {
        return window().pos() == placed.topLeft() + QPoint(100, 60) - firstMove;
    })) << window().pos().x() - placed.x()
        << "," << window().pos().y() - placed.y();
    EXPECT_EQ(window().size(), placed.size());
}

TEST_F(WakeStudioWindowDragX11Test, ADragOnTheRightEdgeResizesTheWindow) {
    PointerEvents seen(*window().windowHandle());
    const QPoint edge = window().mapToGlobal(QPoint(window().width() - 2, window().height() / 2));
    drag(edge, QPoint(80, 0), seen);
    EXPECT_TRUE(runEventLoopUntil([&] { return window().width() == placed.width() + 80; }))
        << window().width();
    EXPECT_EQ(window().pos(), placed.topLeft());
    EXPECT_EQ(window().height(), placed.height());
}

}  // namespace
}  // namespace tavigo::testing
