#pragma once

#include <QStringList>
#include <QWidget>

namespace tavigo {

// A row of equal segments of which exactly one is selected, on a glass capsule; clicking a segment
// selects it and reports it through `selected`.
class QuorSegmentedControl : public QWidget {
    Q_OBJECT

  public:
    explicit QuorSegmentedControl(QStringList labels, QWidget* parent = nullptr);

    void setLabels(QStringList labels);
    [[nodiscard]] const QStringList& labels() const { return labels_; }
    void setSelectedIndex(int index);
    [[nodiscard]] int selectedIndex() const { return selectedIndex_; }
    // The segment under a point of the widget, or -1.
    [[nodiscard]] int segmentAt(const QPoint& point) const;
    [[nodiscard]] QRect segmentRect(int index) const;
    [[nodiscard]] QSize sizeHint() const override;

  signals:
    void selected(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QStringList labels_;
    int selectedIndex_{};
};

}  // namespace tavigo
