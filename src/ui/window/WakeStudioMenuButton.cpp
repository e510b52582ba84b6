#include "ui/window/WakeStudioMenuButton.h"

#include <QMenu>
#include <QMenuBar>

#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {

WakeStudioMenuButton::WakeStudioMenuButton(QMenuBar& menuBar, QWidget* parent)
    : QuorButton(QuorButtonKind::glass, {}, parent), menu_(new QMenu(this)) {
    setObjectName(QStringLiteral("studioMenuButton"));
    setSymbol(QStringLiteral("line.3.horizontal"));
    // The same menus as the bar's, so titles and enablement are refreshed by whoever built them.
    menu_->addActions(menuBar.actions());
    // A shortcut counts only while one of its menus sits in a visible widget of the active window;
    // the hidden menu bar does not, this button does.
    addAction(menu_->menuAction());
    connect(this, &QAbstractButton::clicked, this, &WakeStudioMenuButton::popUp);
    setLanguage(QuorLanguage::en);
}

void WakeStudioMenuButton::setLanguage(QuorLanguage language) {
    const QString title = quorText(QStringLiteral("Menu"), QStringLiteral("Menü"), language);
    setAccessibleName(title);
    setToolTip(title);
}

void WakeStudioMenuButton::popUp() {
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const int x = rightToLeft ? 0 : width() - menu_->sizeHint().width();
    menu_->popup(mapToGlobal(QPoint(x, height() + 4)));
}

}  // namespace tavigo
