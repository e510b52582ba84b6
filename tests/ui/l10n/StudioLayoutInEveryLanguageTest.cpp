// The studio at its smallest size (1080 x 680) in every interface language: no text of the header, the
// tab buttons or the hero card may be cut, idle or with a session running.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

#include "../studio/StudioRig.h"
#include "kit/localization/QuorLanguage.h"
#include "ui/session/WakeDashboardView.h"
#include "ui/session/WakeHeroCard.h"

namespace tavigo::testing {
namespace {

// The text a label or a button shows; empty for other widgets.
QString textOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text();
    }
    return {};
}

// The size a text widget asks for: a plain label or a button its size hint, a wrapping label the
// height its text takes at the width it has.
QSize neededSize(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget); label != nullptr && label->wordWrap()) {
        return {label->width(), label->heightForWidth(label->width())};
    }
    return widget.sizeHint();
}

// Every cut text under `root` (less space than it asks for, or outside the window), described.
QStringList cutTexts(const QWidget& root, const QWidget& window) {
    QStringList found;
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        const QString text = textOf(*widget);
        if (text.isEmpty() || !widget->isVisibleTo(&window)) {
            continue;
        }
        const QSize needed = neededSize(*widget);
        const QRect inWindow(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        if (needed.width() > widget->width() || needed.height() > widget->height() ||
            !window.rect().contains(inWindow)) {
            found << QStringLiteral("“%1” needs %2×%3, has %4×%5 at %6,%7")
                         .arg(text)
                         .arg(needed.width())
                         .arg(needed.height())
                         .arg(widget->width())
                         .arg(widget->height())
                         .arg(inWindow.x())
                         .arg(inWindow.y());
        }
    }
    return found;
}

std::vector<QuorLanguage> everyLanguage() {
    std::vector<QuorLanguage> languages;
    for (const auto& [language, code] : EnumTraits<QuorLanguage>::names) {
        languages.push_back(language);
    }
    return languages;
}

class StudioLayoutInEveryLanguageTest : public ::testing::TestWithParam<QuorLanguage> {
  protected:
    QStringList cutInHeaderAndHero() {
        studio_.vm().setLanguage(GetParam());
        // Layout requests raise further ones (a piece's new hint reaches its row on the next turn);
        // a few turns let them all run, as the event loop would.
        for (int turn = 0; turn < 4; ++turn) {
            QCoreApplication::processEvents();
        }
        auto* dashboard = qobject_cast<WakeDashboardView*>(studio_.view->screen(WakeStudioTab::dashboard));
        QStringList cut = cutTexts(studio_.row(), studio_.window) + cutTexts(*dashboard->hero(), studio_.window);
        if (const int needed = studio_.window.minimumSizeHint().width(); needed > studio_.window.width()) {
            cut << QStringLiteral("the window needs %1 pixels of width").arg(needed);
        }
        return cut;
    }

    StudioRig studio_;
};

TEST_P(StudioLayoutInEveryLanguageTest, NothingIsCutWhileIdle) {
    const QStringList cut = cutInHeaderAndHero();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

TEST_P(StudioLayoutInEveryLanguageTest, NothingIsCutWithASessionRunning) {
    studio_.vm().startSession(WakeSessionMode::duration(5400), std::nullopt, WakeSessionOrigin::manual());
    const QStringList cut = cutInHeaderAndHero();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, StudioLayoutInEveryLanguageTest, ::testing::ValuesIn(everyLanguage()),
                         [](const ::testing::TestParamInfo<QuorLanguage>& info) {
                             return quorLanguageCode(info.param).remove(u'-').toStdString();
                         });

}  // namespace
}  // namespace tavigo::testing
