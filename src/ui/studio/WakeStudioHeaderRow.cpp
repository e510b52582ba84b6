#include "ui/studio/WakeStudioHeaderRow.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorProductMark.h"
#include "kit/design/QuorTextLabel.h"
#include "kit/design/QuorTypography.h"
#include "kit/design/QuorVersionBadgeButton.h"
#include "ui/studio/WakeStudioTabInfo.h"

namespace tavigo {
namespace {

constexpr QuorProductPalette studioPalette = QuorProductPalette::deepAmber;

void showButton(QuorButton& button, const WakeStudioHeaderButtonUIState& state) {
    button.setSymbol(state.symbol);
    button.setToolTip(state.help);
    button.setAccessibleName(state.title);
}

}  // namespace

WakeStudioHeaderRow::WakeStudioHeaderRow(WakeStudioViewModel& vm, QuorFeedbackSetup feedback, QWidget* parent)
    : QWidget(parent), vm_(vm) {
    auto* row = new QHBoxLayout(this);
    // The row's narrowest width is that of its buttons without titles (minimumSizeHint), not the
    // sum of their titled widths.
    row->setSizeConstraint(QLayout::SetNoConstraint);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(buildBrand(std::move(feedback)));
    row->addSpacing(14);
    for (const WakeStudioTabInfo& info : wakeStudioTabs()) {
        auto* button = new QuorButton(QuorButtonKind::glass);
        button->setObjectName(QStringLiteral("tab-") + info.titleEN);
        connect(button, &QAbstractButton::clicked, this, [this, tab = info.tab] { vm_.setSelectedTab(tab); });
        tabButtons_.push_back(button);
        row->addWidget(button);
    }
    row->addStretch();
    sleepDisplayButton_ = new QuorButton(QuorButtonKind::glass);
    connect(sleepDisplayButton_, &QAbstractButton::clicked, this,
            [this] { vm_.sleepDisplayKeepSystemAwake(); });
    row->addWidget(sleepDisplayButton_);
    keepAwakeButton_ = new QuorButton(QuorButtonKind::primary);
    connect(keepAwakeButton_, &QAbstractButton::clicked, this, [this] { vm_.toggleQuickAwake(); });
    row->addWidget(keepAwakeButton_);
}

QWidget* WakeStudioHeaderRow::buildBrand(QuorFeedbackSetup feedback) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    auto* brand = new QWidget;
    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    names->addWidget(quorTextLabel(QStringLiteral("Tavigo"), quorFont(15, QFont::Bold), tokens.textPrimary));
    subtitleLabel_ = quorTextLabel(QString(), quorFont(10.5, QFont::Medium), tokens.textSecondary);
    names->addWidget(subtitleLabel_);
    badgeRow_ = new QHBoxLayout;
    badgeRow_->setSpacing(5);
    feedbackButton_ = new QuorFeedbackButton(QStringLiteral("Tavigo"), std::move(feedback));
    badgeRow_->addWidget(feedbackButton_);
    auto* layout = new QHBoxLayout(brand);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(new QuorProductMark(studioPalette, 30));
    layout->addLayout(names);
    layout->addLayout(badgeRow_);
    return brand;
}

QuorButton* WakeStudioHeaderRow::tabButton(WakeStudioTab tab) const {
    return tabButtons_.at(static_cast<std::size_t>(tab));
}

void WakeStudioHeaderRow::show(const WakeStudioShellUIState& state) {
    shown_ = state;
    subtitleLabel_->setText(state.subtitle);
    if (badgeLanguage_ != state.language) {
        replaceVersionBadge(state.language);
    }
    feedbackButton_->setLanguage(state.language);
    for (const WakeStudioTabButtonUIState& tab : state.tabs) {
        QuorButton* button = tabButton(tab.tab);
        button->setSymbol(tab.symbol);
        button->setActive(tab.isSelected);
        button->setAccessibleName(tab.title);
    }
    showButton(*sleepDisplayButton_, state.sleepDisplay);
    showButton(*keepAwakeButton_, state.keepAwake);
    showTitles();
}

QSize WakeStudioHeaderRow::minimumSizeHint() const {
    return {widthAt(titleLevels - 1), layout()->minimumSize().height()};
}

void WakeStudioHeaderRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    showTitles();
}

// A new text in the row's pieces (the subtitle, a title in another language) reaches their size
// hints only once their layouts have run, which this request follows.
bool WakeStudioHeaderRow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::LayoutRequest) {
        showTitles();
    }
    return handled;
}

std::vector<QuorButton*> WakeStudioHeaderRow::titledButtons() const {
    std::vector<QuorButton*> buttons(tabButtons_.begin(), tabButtons_.end());
    buttons.push_back(sleepDisplayButton_);
    buttons.push_back(keepAwakeButton_);
    return buttons;
}

// The title `button` shows when `level` groups have given theirs up: "Sleep Display" goes at level
// 1, the tabs not selected at 2, the selected tab at 3, the keep-awake button at 4.
QString WakeStudioHeaderRow::titleAt(int level, const QuorButton& button) const {
    int lastLevelWithTitle = 0;
    if (&button == sleepDisplayButton_) {
        lastLevelWithTitle = 0;
    } else if (&button == keepAwakeButton_) {
        lastLevelWithTitle = 3;
    } else {
        lastLevelWithTitle = button.isActive() ? 2 : 1;
    }
    return level > lastLevelWithTitle ? QString() : button.accessibleName();
}

// The row's width with the titles of `level`, summed from the widths its pieces ask for now (the
// layout's own hint may still hold the widths from before a change of language).
int WakeStudioHeaderRow::widthAt(int level) const {
    const auto* row = static_cast<const QBoxLayout*>(layout());
    int width = 0;
    int pieces = 0;
    for (int index = 0; index < row->count(); ++index) {
        QLayoutItem* item = row->itemAt(index);
        if (const auto* button = qobject_cast<const QuorButton*>(item->widget())) {
            width += button->sizeHintWith(titleAt(level, *button)).width();
        } else {
            width += item->widget() != nullptr ? item->widget()->sizeHint().width() : item->sizeHint().width();
        }
        pieces += item->isEmpty() ? 0 : 1;
    }
    return width + row->spacing() * std::max(0, pieces - 1);
}

// Gives each button its title, or none, for the first level at which the row fits its width.
void WakeStudioHeaderRow::showTitles() {
    if (!shown_) {
        return;
    }
    int level = 0;
    while (level < titleLevels - 1 && widthAt(level) > width()) {
        ++level;
    }
    for (QuorButton* button : titledButtons()) {
        button->setText(titleAt(level, *button));
    }
    // A tab without its title names itself in its tooltip; the quick actions' tooltips say already
    // what they do.
    for (QuorButton* tab : tabButtons_) {
        tab->setToolTip(tab->text().isEmpty() ? tab->accessibleName() : QString());
    }
}

// The badge's tooltip and sheet are in the language it was made with, so a language change makes
// a new one.
void WakeStudioHeaderRow::replaceVersionBadge(QuorLanguage language) {
    auto* badge = new QuorVersionBadgeButton(QStringLiteral("Tavigo"), QuorAppVersion::current(), nullptr,
                                             studioPalette, language, false);
    if (versionBadge_ != nullptr) {
        badgeRow_->replaceWidget(versionBadge_, badge);
        versionBadge_->deleteLater();
    } else {
        badgeRow_->insertWidget(0, badge);
    }
    versionBadge_ = badge;
    badgeLanguage_ = language;
}

}  // namespace tavigo
