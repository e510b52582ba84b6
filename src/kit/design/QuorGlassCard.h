#pragma once

#include <QVBoxLayout>
#include <QWidget>

namespace tavigo {

// A rounded glass panel: the content of its column layout sits `padding` points inside the edge, on
// a `surface1` fill with a 1-point `borderSubtle` line inside the edge.
class QuorGlassCard : public QWidget {
    Q_OBJECT

  public:
    QuorGlassCard(double padding, double cornerRadius, QWidget* parent = nullptr);

    // The column the content goes in.
    [[nodiscard]] QVBoxLayout* contentLayout() const { return layout_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    double cornerRadius_;
    QVBoxLayout* layout_;
};

}  // namespace tavigo
