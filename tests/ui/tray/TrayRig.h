#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "UiRig.h"
#include "ui/tray/MenuBarWakeController.h"

namespace tavigo::testing {

// A tray controller on a UiRig's controller, with a plain popover content of a fixed size and app
// actions that only count their calls.
class TrayRig {
  public:
    static constexpr QSize popoverSize{320, 240};

    // Builds the controller (before it, `ui.controller` can be prepared) and the tray on it.
    MenuBarWakeController& make() {
        WakeStudioViewModel& vm = ui.make();
        MenuBarWakeActions actions{[this] { ++openStudioCount; }, [this] { ++quitCount; }};
        tray = std::make_unique<MenuBarWakeController>(
            vm, std::move(actions),
            [this](QWidget* parent) {
                ++popoverBuilds;
                auto* content = new QWidget(parent);
                content->setFixedSize(popoverSize);
                popoverContent = content;
                return content;
            },
            panelSources);
        return *tray;
    }

    WakeStudioViewModel& vm() { return ui.vm(); }

    UiRig ui;
    // None by default, so that the idle icon takes the palette's text colour whatever the desktop.
    MenuBarPanelSources panelSources;
    int openStudioCount{};
    int quitCount{};
    int popoverBuilds{};
    QPointer<QWidget> popoverContent;
    // Destroyed before `ui`, so before the controller it observes.
    std::unique_ptr<MenuBarWakeController> tray;
};

// The colour of the most opaque pixel of `image`, alpha included: the colour a symbol is drawn in.
inline QColor drawnColor(const QImage& image) {
    QColor strongest(Qt::transparent);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > strongest.alpha()) {
                strongest = pixel;
            }
        }
    }
    return strongest;
}

inline QColor drawnColor(const QIcon& icon, int size = 64) {
    return drawnColor(icon.pixmap(size).toImage());
}

}  // namespace tavigo::testing
