#pragma once

#include <QLayout>
#include <QList>

namespace tavigo {

// Lays its items out left to right (right to left in a right-to-left widget) at their size hints and
// starts a new row when the next item would pass the trailing edge.
class WrappingFlowLayout : public QLayout {
  public:
    WrappingFlowLayout(int horizontalSpacing, int verticalSpacing, QWidget* parent = nullptr);
    ~WrappingFlowLayout() override;

    void addItem(QLayoutItem* item) override;
    [[nodiscard]] int count() const override { return static_cast<int>(items_.size()); }
    [[nodiscard]] QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    [[nodiscard]] Qt::Orientations expandingDirections() const override { return {}; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

  private:
    // Places the items in `rect` (only when `apply`) and returns the height they take.
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
    int horizontalSpacing_;
    int verticalSpacing_;
};

}  // namespace tavigo
