// The reference for the start-up benchmark: a bare QMainWindow, shown and painted.
#include "FirstPaint.h"

#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    pw::bench::FirstPaint done(QStringLiteral("bare"));
    QMainWindow window;
    window.setObjectName(QStringLiteral("bare"));
    window.setWindowTitle(QStringLiteral("bare"));
    window.show();
    return QApplication::exec();
}
