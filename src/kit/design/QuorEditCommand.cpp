#include "kit/design/QuorEditCommand.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <array>

namespace tavigo {

namespace {

// The slot that carries out a command, in the order of QuorEditCommand; Qt's text widgets share
// these names.
const char* slotOf(QuorEditCommand command) {
    static constexpr std::array slotNames{"undo()", "redo()", "cut()", "copy()", "paste()", "selectAll()"};
    return slotNames.at(static_cast<std::size_t>(command));
}

// The widget an edit command goes to: the line edit inside a spin box or an editable combo box,
// else the focused widget itself.
QWidget* editTarget() {
    if (QApplication::activeWindow() == nullptr) {
        return nullptr;
    }
    QWidget* focused = QApplication::focusWidget();
    if (auto* combo = qobject_cast<QComboBox*>(focused); combo != nullptr && combo->isEditable()) {
        return combo->lineEdit();
    }
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(focused)) {
        return spin->findChild<QLineEdit*>();
    }
    return focused;
}

int slotIndex(const QWidget* target, QuorEditCommand command) {
    return target == nullptr ? -1 : target->metaObject()->indexOfSlot(slotOf(command));
}

}  // namespace

bool quorIsTextInput(const QWidget* widget) {
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        return combo->isEditable();
    }
    return qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QTextEdit*>(widget) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

bool quorIsTextInputFocused() {
    return QApplication::activeWindow() != nullptr && quorIsTextInput(QApplication::focusWidget());
}

bool quorCanPerformEditCommand(QuorEditCommand command) {
    return slotIndex(editTarget(), command) >= 0;
}

void quorPerformEditCommand(QuorEditCommand command) {
    QWidget* target = editTarget();
    const int index = slotIndex(target, command);
    if (index >= 0) {
        target->metaObject()->method(index).invoke(target);
    }
}

}  // namespace tavigo
