// The baseline of the desktop benchmarks: the least a Qt Widgets tray app does. One
// QSystemTrayIcon with a drawn icon and a two-item menu, nothing else; Tavigo's start-up time, memory
// and idle wake-ups are measured against this app's in the same run.
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace {

QIcon drawnIcon() {
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(255, 168, 92));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(pixmap.rect().adjusted(3, 3, -3, -3));
    return QIcon(pixmap);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QMenu menu;
    menu.addAction(QStringLiteral("Keep Awake"));
    menu.addSeparator();
    QObject::connect(menu.addAction(QStringLiteral("Quit")), &QAction::triggered, &application,
                     &QApplication::quit);
    QSystemTrayIcon icon(drawnIcon());
    icon.setToolTip(QStringLiteral("Bare tray app"));
    icon.setContextMenu(&menu);
    icon.show();
    return QApplication::exec();
}
