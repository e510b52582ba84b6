#pragma once

#include <QColor>
#include <QString>

namespace tavigo {

// A colour as a style sheet's rgba() value.
QString cssColor(const QColor& color);

// Style sheets that draw Qt's own input widgets in the glass look: a translucent rounded field with
// a subtle line and primary text.
QString glassFieldStyleSheet();
// For a QComboBox and its drop-down list.
QString glassPickerStyleSheet();
// For a QScrollArea: a thin rounded glass handle on a clear track, without arrow buttons; the
// scrolled page stays clear so the window's ground shows through.
QString glassScrollAreaStyleSheet();
// For a QSlider: a thin glass groove filled with `accent` up to a white knob.
QString glassSliderStyleSheet(const QColor& accent);

}  // namespace tavigo
