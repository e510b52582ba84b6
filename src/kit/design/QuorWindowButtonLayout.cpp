#include "kit/design/QuorWindowButtonLayout.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <optional>

namespace tavigo {

namespace {

std::optional<QuorWindowButton> buttonNamed(QStringView name) {
    if (name == u"close") {
        return QuorWindowButton::close;
    }
    if (name == u"minimize") {
        return QuorWindowButton::minimize;
    }
    if (name == u"maximize") {
        return QuorWindowButton::zoom;
    }
    return std::nullopt;
}

void addButtons(QStringView names, std::vector<QuorWindowButton>& end, std::vector<QuorWindowButton>& seen) {
    for (const QStringView name : names.split(u',')) {
        const auto button = buttonNamed(name.trimmed());
        if (button && std::find(seen.begin(), seen.end(), *button) == seen.end()) {
            seen.push_back(*button);
            end.push_back(*button);
        }
    }
}

}  // namespace

QuorWindowButtonLayout QuorWindowButtonLayout::standard() {
    return {{}, {QuorWindowButton::minimize, QuorWindowButton::zoom, QuorWindowButton::close}};
}

QuorWindowButtonLayout QuorWindowButtonLayout::fromGnomeButtonLayout(QStringView text) {
    QuorWindowButtonLayout layout;
    std::vector<QuorWindowButton> seen;
    // As GTK reads it: the first two colon-separated parts count, any further part is ignored.
    const QList<QStringView> ends = text.split(u':');
    addButtons(ends.value(0), layout.leading, seen);
    addButtons(ends.value(1), layout.trailing, seen);
    return layout;
}

}  // namespace tavigo
