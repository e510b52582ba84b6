#pragma once

#include <QLabel>

namespace tavigo {

// A label whose text starts at the leading edge of its layout direction. A plain QLabel aligns its
// text by the text's own direction, so in a right-to-left language a text that begins with digits or
// Latin letters ("44:40", "0 KB/s") would sit at the left edge; this one follows the widget's
// direction instead. Centred and justified labels are left as they are.
class QuorLeadingLabel : public QLabel {
    Q_OBJECT

  public:
    explicit QuorLeadingLabel(const QString& text = {}, QWidget* parent = nullptr);

    // Aligns the text to the leading edge now, keeping the vertical alignment.
    void alignToLeadingEdge();

  protected:
    void changeEvent(QEvent* event) override;
};

}  // namespace tavigo
