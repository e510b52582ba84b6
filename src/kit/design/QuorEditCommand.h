#pragma once

class QWidget;

namespace tavigo {

// The commands of the Edit menu, carried out by the focused widget.
enum class QuorEditCommand {
    undo,
    redo,
    cut,
    copy,
    paste,
    selectAll,
};

// Whether `widget` is a text field or text view (read-only ones included).
[[nodiscard]] bool quorIsTextInput(const QWidget* widget);
// Whether an active window's focused widget is a text field or text view.
[[nodiscard]] bool quorIsTextInputFocused();

// Whether the focused widget of the active window can carry out `command`.
[[nodiscard]] bool quorCanPerformEditCommand(QuorEditCommand command);
// Has the focused widget carry out `command`; nothing when it cannot.
void quorPerformEditCommand(QuorEditCommand command);

}  // namespace tavigo
