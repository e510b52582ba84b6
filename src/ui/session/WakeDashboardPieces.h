#pragma once

#include <QBoxLayout>
#include <QColor>
#include <QLabel>
#include <QString>
#include <vector>

namespace tavigo {

// Small pieces the Session tab's cards share.

// A colour as a style sheet writes it, with its opacity.
QString wakeCssColor(const QColor& color);

// A card's heading: its symbol in the accent colour and its title.
QWidget* wakeCardHeading(const QString& symbol, const QString& title);

// A text on a capsule of `fill`, edged with `stroke`.
QLabel* wakeCapsule(const QString& text, const QFont& font, const QColor& textColor, const QColor& fill,
                    const QColor& stroke);

// Removes the layout's widgets (deleted once control returns to the event loop, so a button may
// replace itself from its own click) and lays out `widgets` in their place, then a stretch in a row.
void wakeReplaceWidgets(QLayout& layout, const std::vector<QWidget*>& widgets);

}  // namespace tavigo
