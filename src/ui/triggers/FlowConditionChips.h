#pragma once

#include <QWidget>
#include <vector>

#include "ui/triggers/TriggerConditionChip.h"

namespace tavigo {

class WrappingFlowLayout;

// A rule's conditions as small capsules of a symbol and a text, wrapping onto as many rows as the
// width needs.
class FlowConditionChips : public QWidget {
    Q_OBJECT

  public:
    explicit FlowConditionChips(const std::vector<TriggerConditionChip>& chips, const QColor& accent,
                                QWidget* parent = nullptr);

    // The texts of the chips, in order.
    [[nodiscard]] QStringList texts() const;

  private:
    WrappingFlowLayout* layout_;
};

}  // namespace tavigo
