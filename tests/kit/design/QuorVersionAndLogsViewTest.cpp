#include <gtest/gtest.h>

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "WidgetApplication.h"
#include "WidgetTexts.h"
#include "kit/design/QuorButton.h"
#include "kit/design/QuorLogEntryRow.h"
#include "kit/design/QuorSegmentedControl.h"
#include "kit/design/QuorVersionAndLogsSheet.h"
#include "kit/design/QuorVersionAndLogsView.h"
#include "kit/design/QuorVersionBadgeButton.h"

namespace tavigo {
namespace {

const QuorAppVersion version{QStringLiteral("2.3.4"), QStringLiteral("567")};

// Stands in for the desktop's file manager: the URLs the app asked it to open.
class FileUrlCatcher : public QObject {
    Q_OBJECT

  public:
    FileUrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~FileUrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    FileUrlCatcher(const FileUrlCatcher&) = delete;
    FileUrlCatcher& operator=(const FileUrlCatcher&) = delete;

    Q_INVOKABLE void open(const QUrl& url) { opened << url; }

    QList<QUrl> opened;
};

class QuorVersionAndLogsViewTest : public ::testing::Test {
  protected:
    void SetUp() override { testing::widgetApplication(); }

    std::unique_ptr<QuorVersionAndLogsView> shownView(const QString& appName,
                                                      std::vector<QuorReleaseLogRecord> fallback = {}) {
        auto view = std::make_unique<QuorVersionAndLogsView>(
            appName, version, logger_, QuorProductPalette::deepAmber, QuorLanguage::en, std::move(fallback));
        view->show();
        return view;
    }

    // The texts of the labels directly in the list named `listName`.
    static QStringList listTexts(const QWidget& view, const QString& listName) {
        QStringList texts;
        for (const QLabel* label : view.findChild<QWidget*>(listName)->findChildren<QLabel*>()) {
            texts.append(label->text());
        }
        return texts;
    }

    static void click(const QWidget& view, const QString& button) {
        QTest::mouseClick(view.findChild<QuorButton*>(button), Qt::LeftButton);
    }

    QTemporaryDir folder_;
    QuorAppLogger logger_{QStringLiteral("Tavigo"), folder_.path(), QuorAppLogger::defaultMaxFileBytes, 3,
                          [] { return version; }};
};

TEST_F(QuorVersionAndLogsViewTest, ReleasesOfAnotherAppGiveTheFallbackOrTheEmptyText) {
    QuorReleaseLogRecord fallback;
    fallback.toVersion = QStringLiteral("7.0.0");
    fallback.summary = QStringLiteral("Fallback summary");
    auto withFallback = shownView(QStringLiteral("SomeOtherApp"), {fallback});
    EXPECT_EQ(withFallback->releases(), std::vector{fallback});
    EXPECT_TRUE(listTexts(*withFallback, QStringLiteral("releaseList")).contains(QStringLiteral("v7.0.0")));

    auto without = shownView(QStringLiteral("SomeOtherApp"));
    EXPECT_TRUE(without->releases().empty());
    EXPECT_EQ(listTexts(*without, QStringLiteral("releaseList")),
              QStringList{QStringLiteral("No release log records found for this build.")});

    auto tavigo = shownView(QStringLiteral("tavigo"), {fallback});
    ASSERT_FALSE(tavigo->releases().empty());
    EXPECT_NE(tavigo->releases().front(), fallback);
}

TEST_F(QuorVersionAndLogsViewTest, ErrorFilterOverInfoRecordsShowsTheEmptyTextAndAllBringsThemBack) {
    for (int index = 0; index < 3; ++index) {
        logger_.info(QStringLiteral("started %1").arg(index), QStringLiteral("session"));
    }
    auto view = shownView(QStringLiteral("Tavigo"));
    EXPECT_EQ(view->entries().size(), 3U);

    view->selectMinimumLevel(QuorLogLevel::error);
    EXPECT_TRUE(view->entries().empty());
    EXPECT_EQ(listTexts(*view, QStringLiteral("entryList")),
              QStringList{QStringLiteral("No runtime log entries match the filter yet.")});

    view->selectMinimumLevel(QuorLogLevel::debug);
    ASSERT_EQ(view->entries().size(), 3U);
    EXPECT_EQ(view->entries().front().message, "started 2");
    EXPECT_EQ(view->findChildren<QuorLogEntryRow*>().size(), 3);
}

TEST_F(QuorVersionAndLogsViewTest, CopyTakesTheOldestFirst250WhileTheListShowsTheNewest120) {
    auto view = shownView(QStringLiteral("Tavigo"));
    for (int index = 0; index < 300; ++index) {
        logger_.log(index % 2 == 0 ? QuorLogLevel::warn : QuorLogLevel::debug, QStringLiteral("power"),
                    QStringLiteral("record %1").arg(index));
    }
    click(*view, QStringLiteral("refreshButton"));
    ASSERT_EQ(view->entries().size(), 120U);
    EXPECT_EQ(view->entries().front().message, "record 299");
    EXPECT_EQ(view->entries().back().message, "record 180");

    view->selectMinimumLevel(QuorLogLevel::warn);
    EXPECT_FALSE(view->copiedToast());
    click(*view, QStringLiteral("copyButton"));
    const QStringList copied = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(copied.size(), 150);
    EXPECT_TRUE(copied.front().endsWith(QStringLiteral("] [WARN] [v2.3.4#567] [power] record 0")));
    EXPECT_TRUE(copied.back().endsWith(QStringLiteral("record 298")));
    EXPECT_TRUE(view->copiedToast());
    EXPECT_EQ(view->findChild<QuorButton*>(QStringLiteral("copyButton"))->text(), "Copied");

    view->selectMinimumLevel(QuorLogLevel::debug);
    click(*view, QStringLiteral("copyButton"));
    const QStringList all = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(all.size(), 250);
    EXPECT_TRUE(all.front().endsWith(QStringLiteral("record 50")));
    EXPECT_TRUE(all.back().endsWith(QStringLiteral("record 299")));
}

TEST_F(QuorVersionAndLogsViewTest, ClearEmptiesTheListAndDeletesTheRotatedFiles) {
    for (const char* suffix : {".1", ".2", ".3"}) {
        QFile rotated(logger_.currentLogFile() + QLatin1String(suffix));
        ASSERT_TRUE(rotated.open(QIODevice::WriteOnly));
        rotated.write("{}\n");
    }
    logger_.error(QStringLiteral("newest"), QStringLiteral("storage"));
    auto view = shownView(QStringLiteral("Tavigo"));
    ASSERT_FALSE(view->entries().empty());

    click(*view, QStringLiteral("clearButton"));
    EXPECT_TRUE(view->entries().empty());
    EXPECT_EQ(listTexts(*view, QStringLiteral("entryList")),
              QStringList{QStringLiteral("No runtime log entries match the filter yet.")});
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList());
}

TEST_F(QuorVersionAndLogsViewTest, RowsShowClockTimeLevelAndCategory) {
    const QuorLogEntry entry{QStringLiteral("ID"),         QStringLiteral("2025-03-01 08:15:30"),
                             QuorLogLevel::warn,           QStringLiteral("clamshell"),
                             QStringLiteral("<b>lid</b>"), QStringLiteral("1"),
                             QStringLiteral("2")};
    const QuorLogEntryRow row(entry, QuorProductPalette::deepAmber);
    EXPECT_EQ(row.timeLabel()->text(), "2025-03-");
    EXPECT_EQ(row.levelLabel()->text(), "WARN");
    EXPECT_EQ(row.categoryLabel()->text(), "[clamshell]");
    EXPECT_EQ(row.messageLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(QuorLogEntryRow::clockTime(QStringLiteral("2025-03-01T08:15:30.250Z")), "08:15:30");
    EXPECT_EQ(QuorLogEntryRow::clockTime(QStringLiteral("08:15")), "08:15");
}

TEST_F(QuorVersionAndLogsViewTest, BadgeOpensAModalSheetThatEscapeCloses) {
    QWidget window;
    auto* badge = new QuorVersionBadgeButton(QStringLiteral("Tavigo"), version, &logger_,
                                             QuorProductPalette::deepAmber, QuorLanguage::tr, false, &window);
    window.show();
    EXPECT_EQ(badge->toolTip(), "Sürüm v2.3.4 (567) — Sürüm Geçmişi ve Logları görmek için tıklayın");
    EXPECT_EQ(badge->accessibleName(), "v2.3.4");
    EXPECT_FALSE(badge->isPresented());

    QTest::mouseClick(badge, Qt::LeftButton);
    ASSERT_TRUE(badge->isPresented());
    QDialog* sheet = badge->sheet();
    EXPECT_TRUE(sheet->isModal());
    EXPECT_EQ(sheet->size(), QSize(720, 560));
    EXPECT_TRUE(sheet->findChild<QuorVersionAndLogsView*>()->isVisible());

    QTest::keyClick(sheet->findChild<QuorVersionAndLogsView*>(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !badge->isPresented(); }, 5000));
}

TEST_F(QuorVersionAndLogsViewTest, FolderOpensTheLogFolderInTheFileManager) {
    const FileUrlCatcher fileManager;
    auto view = shownView(QStringLiteral("Tavigo"));
    QDir(folder_.path()).removeRecursively();
    click(*view, QStringLiteral("folderButton"));
    EXPECT_EQ(fileManager.opened, QList{QUrl::fromLocalFile(folder_.path())});
    EXPECT_TRUE(QDir(folder_.path()).exists()) << "the folder is made before it is shown";
}

TEST_F(QuorVersionAndLogsViewTest, TheSheetsVisibleTextsInEnglishAndTurkish) {
    // A fixed state: no release records for this app, and one warning with a fixed time.
    QFile log(logger_.currentLogFile());
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write(R"({"id":"A","timestamp":"2026-03-01T08:15:30.250Z","level":"warn","category":"power",)"
              R"("message":"Charger unplugged","version":"2.3.4","build":"567"})"
              "\n");
    log.close();
    // The texts beside the visible ones: the window title, the level filter's segments (drawn by the
    // control itself), the refresh button's tooltip, the close button's name and Copy's answer.
    struct Case {
        QuorLanguage language;
        QString title;
        QStringList texts;
        QStringList levels;
        QString refresh;
        QString close;
        QString copied;
    };
    const Case cases[] = {
        {QuorLanguage::en,
         "Version & Logs",
         {"Version & Logs",
          "Application version details, full release changelog from initial release to latest, and runtime "
          "logs.",
          "Version & Release Info", "Version", "v2.3.4", "Build", "#567", "tavigo.log",
          "Release History (CHANGELOG)", "No release log records found for this build.",
          "Rotating Runtime Logs", "Copy", "Folder", "Clear", "08:15:30", "WARN", "[power]",
          "Charger unplugged"},
         {"All", "INFO+", "WARN+", "ERROR"},
         "Refresh logs",
         "Close",
         "Copied"},
        {QuorLanguage::tr,
         "Sürüm & Loglar",
         {"Sürüm & Loglar",
          "Uygulama sürüm bilgileri, ilk sürümden son sürüme kadar tüm değişiklik geçmişi ve çalışma "
          "logları.",
          "Sürüm Bilgileri", "Sürüm", "v2.3.4", "Build", "#567", "tavigo.log",
          "Sürüm Geçmişi (Değişiklik Logu)", "Bu derleme için sürüm geçmişi kaydı bulunamadı.",
          "Uygulama Çalışma Logları", "Kopyala", "Klasör", "Temizle", "08:15:30", "WARN", "[power]",
          "Charger unplugged"},
         {"Tümü", "INFO+", "WARN+", "ERROR"},
         "Logları yenile",
         "Kapat",
         "Kopyalandı"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(quorLanguageCode(each.language).toStdString());
        QWidget window;
        auto* sheet =
            new QuorVersionAndLogsSheet(QSize(720, 560), QStringLiteral("SomeOtherApp"), version, logger_,
                                        QuorProductPalette::deepAmber, each.language, &window);
        sheet->show();
        // The lists filled while the sheet opened appear once their posted show events are delivered.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(sheet->windowTitle(), each.title);
        EXPECT_EQ(testing::visibleTexts(sheet), each.texts);
        EXPECT_EQ(sheet->findChild<QuorSegmentedControl*>()->labels(), each.levels);
        EXPECT_EQ(sheet->findChild<QuorButton*>(QStringLiteral("refreshButton"))->toolTip(), each.refresh);
        EXPECT_EQ(sheet->findChild<QuorButton*>(QStringLiteral("closeButton"))->accessibleName(), each.close);
        click(*sheet, QStringLiteral("copyButton"));
        EXPECT_EQ(sheet->findChild<QuorButton*>(QStringLiteral("copyButton"))->text(), each.copied);
    }
}

TEST_F(QuorVersionAndLogsViewTest, CloseButtonCallsOnClose) {
    int closes = 0;
    QuorVersionAndLogsView view(QStringLiteral("Tavigo"), version, logger_, QuorProductPalette::deepAmber,
                                QuorLanguage::en, {}, [&closes] { ++closes; });
    view.show();
    QTest::mouseClick(view.findChild<QuorButton*>(QStringLiteral("closeButton")), Qt::LeftButton);
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace tavigo

#include "QuorVersionAndLogsViewTest.moc"
