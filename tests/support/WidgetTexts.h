#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

namespace tavigo::testing {

// The texts a person sees in `root`, in the order of the widget tree: the labels, the button texts
// and each picker's shown choice of every widget visible within `root`; empty texts left out.
inline void collectVisibleTexts(const QWidget* root, const QWidget* widget, QStringList& texts) {
    if (widget != root && !widget->isVisibleTo(root)) {
        return;
    }
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        text = label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text = button->text();
    } else if (const auto* picker = qobject_cast<const QComboBox*>(widget)) {
        if (!picker->currentText().isEmpty()) {
            texts << picker->currentText();
        }
        return;
    }
    if (!text.isEmpty()) {
        texts << text;
    }
    for (const QObject* child : widget->children()) {
        if (const auto* childWidget = qobject_cast<const QWidget*>(child);
            childWidget != nullptr && !childWidget->isWindow() &&
            qobject_cast<const QScrollBar*>(childWidget) == nullptr) {
            collectVisibleTexts(root, childWidget, texts);
        }
    }
}

inline QStringList visibleTexts(const QWidget* root) {
    QStringList texts;
    collectVisibleTexts(root, root, texts);
    return texts;
}

}  // namespace tavigo::testing
