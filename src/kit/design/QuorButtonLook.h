#pragma once

#include <QColor>
#include <QFont>
#include <optional>

namespace tavigo {

// The two button styles of the glass look.
enum class QuorButtonKind {
    // A translucent button for secondary actions; "active" marks the selected one of a group.
    glass,
    // The white button of a screen's main action.
    primary,
};

// How a button is drawn in one state; sizes in points (logical pixels).
struct QuorButtonLook {
    double fontPoints{};
    QFont::Weight fontWeight{QFont::Normal};
    QColor text;
    double horizontalPadding{};
    double verticalPadding{};
    double cornerRadius{};
    QColor fill;
    // The 1-point line inside the edge, when there is one.
    std::optional<QColor> stroke;
    // Scale about the centre: below 1 while pressed.
    double scale{1.0};

    bool operator==(const QuorButtonLook&) const = default;
};

QuorButtonLook quorGlassButtonLook(bool isActive);

// `pressProgress` runs from 0 (released) to 1 (held down) while the press animates.
QuorButtonLook quorPrimaryButtonLook(double pressProgress);

// The press animation's length in milliseconds (an ease-out curve).
inline constexpr int quorButtonPressMilliseconds = 120;

}  // namespace tavigo
