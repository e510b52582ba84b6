#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "WakeBenchFixture.h"
#include "ui/files/WakeQtFileDialogHook.h"
#include "ui/session/WakeDashboardView.h"

namespace {

using namespace tavigo;
using namespace tavigo::bench;

QApplication& application() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// The studio's Session tab open on the laptop fixture machine during a ten-hour session: each
// iteration moves the clock 1.5 s, runs the controller's tick (a whole sample of the machine, as
// with the studio window visible) and lets the tab repaint what changed.
class OpenSessionTab {
  public:
    OpenSessionTab() {
        application();
        writeState(folder_, [](WakePersistedState&) {});
        WakeStudioServices services = fixtureServices(folder_, logger_);
        auto clock = std::make_unique<SteppingClock>();
        clock_ = clock.get();
        services.clock = std::move(clock);
        vm_ = std::make_unique<WakeStudioViewModel>(std::move(services));
        vm_->setStudioWindowVisible(true);
        vm_->startSession(WakeSessionMode::duration(36000), std::nullopt, WakeSessionOrigin::manual());
        view_ = std::make_unique<WakeDashboardView>(*vm_, files_);
        view_->resize(1080, 820);
        view_->show();
        QCoreApplication::processEvents();
    }

    void tick() {
        clock_->step();
        vm_->performTick();
        QCoreApplication::processEvents();
    }

    [[nodiscard]] WakeDashboardView& view() { return *view_; }

  private:
    QTemporaryDir folder_;
    QuorAppLogger logger_{"Tavigo", folder_.filePath("logs")};
    WakeQtFileDialogHook files_;
    SteppingClock* clock_{};
    std::unique_ptr<WakeStudioViewModel> vm_;
    std::unique_ptr<WakeDashboardView> view_;
};

void BM_SessionTabTick(benchmark::State& state) {
    OpenSessionTab tab;
    for (auto _ : state) {
        tab.tick();
    }
}

// The same tick followed by a paint of the whole tab into an image: the upper bound of a repaint.
void BM_SessionTabTickFullRender(benchmark::State& state) {
    OpenSessionTab tab;
    QImage image(tab.view().size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        tab.tick();
        tab.view().render(&image);
    }
}

}  // namespace

BENCHMARK(BM_SessionTabTick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SessionTabTickFullRender)->Unit(benchmark::kMillisecond);
