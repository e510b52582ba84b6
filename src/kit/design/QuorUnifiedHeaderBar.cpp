#include "kit/design/QuorUnifiedHeaderBar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "kit/design/QuorGlassTokens.h"
#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {

namespace {

constexpr std::array allButtons{QuorWindowButton::close, QuorWindowButton::minimize, QuorWindowButton::zoom};

int rounded(double points) {
    return static_cast<int>(std::lround(points));
}

bool contains(const std::vector<QuorWindowButton>& buttons, QuorWindowButton button) {
    return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

}  // namespace

QuorUnifiedHeaderBar::QuorUnifiedHeaderBar(QuorHeaderBarOptions options, QWidget* parent)
    : QWidget(parent), options_(options), contentLayout_(new QHBoxLayout(this)) {
    setMinimumHeight(rounded(options_.minHeight));
    for (const QuorWindowButton button : allButtons) {
        auto* control = new QuorWindowControlButton(button, this);
        control->installEventFilter(this);
        connect(control, &QAbstractButton::clicked, this, [this, button] { press(button); });
        buttons_[static_cast<std::size_t>(button)] = control;
    }
    setLanguage(QuorLanguage::en);
    relayout();
}

QuorWindowControlButton* QuorUnifiedHeaderBar::windowButton(QuorWindowButton button) const {
    return buttons_[static_cast<std::size_t>(button)];
}

void QuorUnifiedHeaderBar::setTitlebarPreferences(const QuorTitlebarPreferences& preferences) {
    preferences_ = preferences;
    relayout();
}

void QuorUnifiedHeaderBar::setLanguage(QuorLanguage language) {
    windowButton(QuorWindowButton::close)
        ->setAccessibleName(
            quorText(QStringLiteral("Close Window"), QStringLiteral("Pencereyi Kapat"), language));
    windowButton(QuorWindowButton::minimize)
        ->setAccessibleName(quorText(QStringLiteral("Minimize"), QStringLiteral("Küçült"), language));
    windowButton(QuorWindowButton::zoom)
        ->setAccessibleName(quorText(QStringLiteral("Zoom"), QStringLiteral("Büyüt"), language));
}

void QuorUnifiedHeaderBar::relayout() {
    const bool isFullScreen = window()->isFullScreen();
    const QuorWindowButtonLayout& layout = preferences_.buttonLayout;
    const auto frames = quorWindowButtonFrames(layout, width(), layoutDirection());
    std::vector<QuorWindowButtonFrame> shownFrames;
    for (const QuorWindowButton button : allButtons) {
        const bool isPlaced = contains(layout.leading, button) || contains(layout.trailing, button);
        windowButton(button)->setVisible(isPlaced && !isFullScreen);
    }
    for (const QuorWindowButtonFrame& placed : frames) {
        windowButton(placed.button)->setGeometry(placed.frame.toRect());
        if (!isFullScreen) {
            shownFrames.push_back(placed);
        }
    }
    const QuorUnifiedTitlebarMetrics measured =
        quorMeasureTitlebarMetrics(shownFrames, width(), layoutDirection(), isFullScreen,
                                   options_.fullscreenLeading, options_.trafficLightGap);
    const int leading = rounded(measured.leadingClearance);
    const int trailing = rounded(std::max(measured.trailingClearance, options_.trailingPadding));
    const int vertical = rounded(options_.verticalPadding);
    // Layout margins are given as left and right, not leading and trailing.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    contentLayout_->setContentsMargins(rightToLeft ? trailing : leading, vertical,
                                       rightToLeft ? leading : trailing, vertical);
    if (measured != metrics_) {
        metrics_ = measured;
        emit metricsChanged(metrics_);
    }
}

void QuorUnifiedHeaderBar::press(QuorWindowButton button) {
    switch (button) {
        case QuorWindowButton::close:
            window()->close();
            break;
        case QuorWindowButton::minimize:
            window()->showMinimized();
            break;
        case QuorWindowButton::zoom:
            zoom();
            break;
    }
}

void QuorUnifiedHeaderBar::zoom() {
    QWidget* target = window();
    if (target->isMaximized()) {
        target->showNormal();
    } else {
        target->showMaximized();
    }
}

void QuorUnifiedHeaderBar::showGlyphs(bool isShown) {
    for (QuorWindowControlButton* control : buttons_) {
        control->setGlyphShown(isShown);
    }
}

bool QuorUnifiedHeaderBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_) {
        if (event->type() == QEvent::WindowStateChange) {
            relayout();
        } else if (event->type() == QEvent::ActivationChange) {
            showGlyphs(false);
            for (QuorWindowControlButton* control : buttons_) {
                control->update();
            }
        }
    } else if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        // The whole group shows its glyphs while the pointer is over any of its buttons.
        showGlyphs(event->type() == QEvent::Enter);
    }
    return QWidget::eventFilter(watched, event);
}

void QuorUnifiedHeaderBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange) {
        relayout();
    }
    QWidget::changeEvent(event);
}

void QuorUnifiedHeaderBar::showEvent(QShowEvent* event) {
    if (watchedWindow_ != window()) {
        if (watchedWindow_ != nullptr) {
            watchedWindow_->removeEventFilter(this);
        }
        watchedWindow_ = window();
        watchedWindow_->installEventFilter(this);
    }
    relayout();
    QWidget::showEvent(event);
}

void QuorUnifiedHeaderBar::resizeEvent(QResizeEvent* event) {
    relayout();
    QWidget::resizeEvent(event);
}

void QuorUnifiedHeaderBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragStart_ = event->position();
    }
    QWidget::mousePressEvent(event);
}

void QuorUnifiedHeaderBar::mouseMoveEvent(QMouseEvent* event) {
    // The move starts only once the pointer really moves, so a double click stays a double click.
    if (dragStart_ && (event->buttons() & Qt::LeftButton) &&
        (event->position() - *dragStart_).manhattanLength() >= QApplication::startDragDistance()) {
        dragStart_.reset();
        if (QWindow* handle = window()->windowHandle()) {
            handle->startSystemMove();
        }
    }
    QWidget::mouseMoveEvent(event);
}

void QuorUnifiedHeaderBar::mouseReleaseEvent(QMouseEvent* event) {
    dragStart_.reset();
    QWidget::mouseReleaseEvent(event);
}

void QuorUnifiedHeaderBar::mouseDoubleClickEvent(QMouseEvent* event) {
    dragStart_.reset();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    switch (preferences_.doubleClickAction) {
        case QuorTitlebarDoubleClickAction::zoom:
            zoom();
            break;
        case QuorTitlebarDoubleClickAction::minimize:
            window()->showMinimized();
            break;
        case QuorTitlebarDoubleClickAction::none:
            break;
    }
}

void QuorUnifiedHeaderBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(quorGlassTokens().borderSubtle, 1));
    painter.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
}

}  // namespace tavigo
