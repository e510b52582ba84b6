#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <memory>

#include "UiRig.h"
#include "kit/design/QuorSegmentedControl.h"
#include "ui/inspector/WakeInspectorView.h"

namespace tavigo::testing {

// The Inspector tab shown on a controller on fakes, in a session of `desktop` (no display at all unless
// a test names one, so the cursor nudge is unavailable).
struct InspectorScreen {
    explicit InspectorScreen(QuorDesktopSession desktop = {}) : desktop_(std::move(desktop)) {}

    WakeInspectorView& show() {
        rig.make();
        rig.controller.tasks->releaseAll();
        view = std::make_unique<WakeInspectorView>(rig.vm(), QuorPermissionCenter(desktop_));
        view->resize(900, 1400);
        view->show();
        return *view;
    }

    // Every text a person sees, in the order of the widget tree: labels, button texts, the filter's
    // placeholder and the segments of pickers.
    [[nodiscard]] QStringList visibleTexts() const {
        QStringList texts;
        for (const QWidget* widget : view->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(view.get())) {
                continue;
            }
            if (const auto* label = qobject_cast<const QLabel*>(widget)) {
                texts << label->text();
            } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
                texts << button->text();
            } else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
                texts << field->placeholderText();
            } else if (const auto* segments = qobject_cast<const QuorSegmentedControl*>(widget)) {
                texts << segments->labels();
            }
        }
        texts.removeAll(QString());
        return texts;
    }

    // The visible button that reads `text`; null when there is none.
    [[nodiscard]] QAbstractButton* button(const QString& text) const {
        for (QAbstractButton* each : view->findChildren<QAbstractButton*>()) {
            if (each->text() == text && each->isVisibleTo(view.get())) {
                return each;
            }
        }
        return nullptr;
    }

    [[nodiscard]] bool shows(const QString& text) const { return visibleTexts().contains(text); }

    UiRig rig;
    std::unique_ptr<WakeInspectorView> view;

  private:
    QuorDesktopSession desktop_;
};

}  // namespace tavigo::testing
