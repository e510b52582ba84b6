// Renders the design kit's pieces into PNG pictures: a studio-like window in English (window buttons
// at the trailing end) and the same window right to left with the buttons at the leading end, plus
// every symbol icon, and the version and logs sheet in English and Turkish over a sample log. Usage:
// tavigo_design_gallery <output folder> (runs on any Qt platform, "offscreen" included).

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "kit/design/QuorButton.h"
#include "kit/design/QuorGlassCard.h"
#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorGroundBackground.h"
#include "kit/design/QuorLanguageEnvironment.h"
#include "kit/design/QuorProductMark.h"
#include "kit/design/QuorSwitch.h"
#include "kit/design/QuorSymbolView.h"
#include "kit/design/QuorToastBanner.h"
#include "kit/design/QuorTraySymbol.h"
#include "kit/design/QuorTypography.h"
#include "kit/design/QuorUnifiedHeaderBar.h"
#include "kit/design/QuorUnifiedTitlebar.h"
#include "kit/design/QuorVersionBadgeButton.h"

namespace tavigo {
namespace {

const QuorProductPalette palette = QuorProductPalette::deepAmber;

// The tray's symbol pairs, awake and idle, one per icon theme.
constexpr std::pair<const char*, const char*> trayThemes[] = {{"cup.and.saucer.fill", "cup.and.saucer"},
                                                              {"bolt.circle.fill", "bolt.circle"},
                                                              {"eye.fill", "eye.slash"},
                                                              {"sun.max.fill", "moon.zzz"},
                                                              {"flame.fill", "flame"}};

QLabel* textLabel(const QString& text, double points, QFont::Weight weight, const QColor& color) {
    auto* label = new QLabel(text);
    label->setFont(quorFont(points, weight));
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText, color);
    label->setPalette(colors);
    return label;
}

void fillHeader(QuorUnifiedHeaderBar& header) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    QHBoxLayout* row = header.contentLayout();
    row->setSpacing(10);
    row->addWidget(new QuorProductMark(palette, 30));
    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    names->addWidget(textLabel(QStringLiteral("Tavigo"), 14, QFont::Bold, tokens.textPrimary));
    names->addWidget(textLabel(QStringLiteral("Smart Keep-Awake"), 11, QFont::Medium, tokens.textSecondary));
    row->addLayout(names);
    row->addSpacing(16);
    const std::pair<const char*, const char*> tabs[] = {{"Session", "cup.and.saucer.fill"},
                                                        {"Triggers", "bolt.badge.automatic.fill"},
                                                        {"Inspector", "waveform.path.ecg"},
                                                        {"History", "chart.bar.fill"},
                                                        {"Settings", "slider.horizontal.3"}};
    for (const auto& [title, symbol] : tabs) {
        auto* tab = new QuorButton(QuorButtonKind::glass, QString::fromLatin1(title));
        tab->setSymbol(QString::fromLatin1(symbol));
        tab->setActive(tab->text() == QStringLiteral("Session"));
        row->addWidget(tab);
    }
    row->addStretch();
    auto* sleep = new QuorButton(QuorButtonKind::glass, QStringLiteral("Sleep Display"));
    sleep->setSymbol(QStringLiteral("moon.stars.fill"));
    row->addWidget(sleep);
    auto* awake = new QuorButton(QuorButtonKind::primary, QStringLiteral("Keep Awake"));
    awake->setSymbol(QStringLiteral("bolt.fill"));
    row->addWidget(awake);
}

QuorGlassCard* switchesCard() {
    const QuorGlassTokens& tokens = quorGlassTokens();
    auto* card = new QuorGlassCard(16, 14);
    auto* title = new QHBoxLayout;
    title->addWidget(
        new QuorSymbolView(QStringLiteral("shield.lefthalf.filled"), quorAccentColor(palette), 16));
    title->addWidget(
        textLabel(QStringLiteral("Sleep Prevention Policy"), 14, QFont::DemiBold, tokens.textPrimary));
    title->addStretch();
    card->contentLayout()->addLayout(title);
    const std::tuple<const char*, const char*, bool, bool> rows[] = {
        {"Keep Display Awake", "Prevents display dimming & sleep", true, true},
        {"Keep System Awake", "Keeps CPU, network & background tasks running", true, true},
        {"Prevent Screensaver", "Simulated local user activity heartbeat (no cursor move)", false, true},
        {"Closed-Display Mode (AC Only)", "Plug in AC charger to enable (bag/heat safety)", false, false},
    };
    for (const auto& [name, detail, isOn, isEnabled] : rows) {
        auto* row = new QHBoxLayout;
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        texts->addWidget(textLabel(QString::fromUtf8(name), 13, QFont::DemiBold, tokens.textPrimary));
        texts->addWidget(textLabel(QString::fromUtf8(detail), 11, QFont::Normal, tokens.textSecondary));
        row->addLayout(texts, 1);
        auto* control = new QuorSwitch(quorAccentColor(palette));
        control->setCheckedImmediately(isOn);
        control->setEnabled(isEnabled);
        row->addWidget(control);
        card->contentLayout()->addLayout(row);
    }
    return card;
}

QuorGlassCard* symbolsCard() {
    auto* card = new QuorGlassCard(16, 14);
    card->contentLayout()->addWidget(
        textLabel(QStringLiteral("Symbols"), 14, QFont::DemiBold, quorGlassTokens().textPrimary));
    auto* grid = new QGridLayout;
    grid->setSpacing(10);
    const QStringList files = QDir(QStringLiteral(":/quor/symbols")).entryList(QDir::Files, QDir::Name);
    const int columns = 13;
    for (int i = 0; i < files.size(); ++i) {
        QString symbol = files[i];
        symbol.chop(4);
        auto* view = new QuorSymbolView(symbol, quorGlassTokens().textPrimary, 18);
        view->setToolTip(symbol);
        grid->addWidget(view, i / columns, i % columns);
    }
    card->contentLayout()->addLayout(grid);
    card->contentLayout()->addWidget(textLabel(QStringLiteral("Tray (awake, display kept awake / idle)"), 14,
                                               QFont::DemiBold, quorGlassTokens().textPrimary));
    auto* tray = new QHBoxLayout;
    tray->setSpacing(14);
    for (const auto& [awake, idle] : trayThemes) {
        for (const auto& [symbol, color] : {std::pair{awake, QColor::fromRgbF(1.0f, 0.66f, 0.36f)},
                                            std::pair{idle, quorGlassTokens().textPrimary}}) {
            auto* label = new QLabel;
            label->setPixmap(
                quorTraySymbolPixmap(QString::fromLatin1(symbol), 22, color, label->devicePixelRatioF()));
            tray->addWidget(label);
        }
        tray->addSpacing(10);
    }
    tray->addStretch();
    card->contentLayout()->addLayout(tray);
    return card;
}

QWidget* galleryWindow(QuorLanguage language, const char* buttonLayout) {
    auto* window = new QWidget;
    quorConfigureUnifiedTitlebar(*window);
    quorApplyLanguageEnvironment(*window, language);
    auto* ground = new QuorGroundBackground(palette, window);
    auto* column = new QVBoxLayout(ground);
    column->setContentsMargins(0, 0, 0, 0);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(ground);

    auto* header = new QuorUnifiedHeaderBar;
    QuorTitlebarPreferences preferences;
    preferences.buttonLayout =
        QuorWindowButtonLayout::fromGnomeButtonLayout(QString::fromLatin1(buttonLayout));
    header->setTitlebarPreferences(preferences);
    header->setLanguage(language);
    fillHeader(*header);
    column->addWidget(header);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(20, 20, 20, 20);
    body->setSpacing(16);
    body->addWidget(symbolsCard(), 3, Qt::AlignTop);
    body->addWidget(switchesCard(), 2, Qt::AlignTop);
    column->addLayout(body);
    column->addStretch();

    auto* toasts = new QVBoxLayout;
    toasts->setSpacing(12);
    toasts->setContentsMargins(20, 0, 20, 24);
    auto* confirmation = new QuorToastBanner;
    confirmation->setMessage(QStringLiteral("Computer kept awake · 1h 30m"), false);
    auto* error = new QuorToastBanner;
    error->setMessage(QStringLiteral("Could not put display to sleep immediately"), true);
    toasts->addWidget(confirmation, 0, Qt::AlignHCenter);
    toasts->addWidget(error, 0, Qt::AlignHCenter);
    column->addLayout(toasts);
    window->resize(1180, 660);
    return window;
}

bool save(QWidget* window, const QString& file) {
    window->show();
    QApplication::processEvents();
    return window->grab().save(file);
}

}  // namespace
}  // namespace tavigo

namespace tavigo {
namespace {

// The tray's symbols large, awake in the three tones and idle in white, on the ground's darkest stop.
bool saveTraySymbols(const QString& file) {
    const int side = 64;
    const QColor tones[] = {QColor::fromRgbF(1.0f, 0.66f, 0.36f), QColor::fromRgbF(0.36f, 0.77f, 1.0f),
                            QColor::fromRgbF(1.0f, 0.39f, 0.49f), Qt::white};
    QPixmap strip(side * 5 * 5 / 4, side * 4 * 5 / 4);
    strip.fill(quorGroundStops(palette)[2]);
    QPainter painter(&strip);
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 4; ++row) {
            const char* symbol = row < 3 ? trayThemes[column].first : trayThemes[column].second;
            painter.drawPixmap(side / 8 + column * side * 5 / 4, side / 8 + row * side * 5 / 4,
                               quorTraySymbolPixmap(QString::fromLatin1(symbol), side, tones[row], 1.0));
        }
    }
    painter.end();
    return strip.save(file);
}

// The sheet the version badge opens, over a log of a few sample records.
bool saveVersionSheet(QuorLanguage language, const QString& file) {
    QTemporaryDir folder;
    QuorAppLogger logger(QStringLiteral("Tavigo"), folder.path());
    logger.debug(QStringLiteral("Sampling every 5 s (scope: battery, apps)"), QStringLiteral("automation"));
    logger.info(QStringLiteral("Session started: 1 h, display and system awake"), QStringLiteral("session"));
    logger.warn(QStringLiteral("Battery at 18 % — ending the session soon"), QStringLiteral("power"));
    logger.error(QStringLiteral("State file not written: disk full"), QStringLiteral("storage"));
    logger.info(QStringLiteral("Tavigo 0.1.0 launched (Debian GNU/Linux 12 (bookworm))"),
                QStringLiteral("lifecycle"));
    QWidget window;
    QuorVersionBadgeButton badge(QStringLiteral("Tavigo"), QuorAppVersion::current(), &logger, palette,
                                 language, false, &window);
    window.show();
    badge.click();
    // The lists fill when the sheet shows; let their layouts settle before the picture is taken.
    for (int pass = 0; pass < 3; ++pass) {
        QApplication::processEvents();
    }
    return badge.sheet()->grab().save(file);
}

}  // namespace
}  // namespace tavigo

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        qCritical("usage: tavigo_design_gallery <output folder>");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    using namespace tavigo;
    const bool saved =
        save(galleryWindow(QuorLanguage::en, ":minimize,maximize,close"),
             output.filePath(QStringLiteral("design-kit.png"))) &&
        save(galleryWindow(QuorLanguage::ar, "close,minimize,maximize:"),
             output.filePath(QStringLiteral("design-kit-rtl.png"))) &&
        saveTraySymbols(output.filePath(QStringLiteral("tray-symbols.png"))) &&
        saveVersionSheet(QuorLanguage::en, output.filePath(QStringLiteral("version-and-logs.png"))) &&
        saveVersionSheet(QuorLanguage::tr, output.filePath(QStringLiteral("version-and-logs-tr.png")));
    return saved ? 0 : 1;
}
