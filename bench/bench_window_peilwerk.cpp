// Peilwerk's start-up exactly as the program runs it (settings store, single instance, Main),
// ended at the main window's first paint.
#include "FirstPaint.h"

#include "ui/DesktopProgram.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Peilwerk"));
    QApplication::setOrganizationName(QStringLiteral("Peilwerk"));
    pw::bench::FirstPaint done(QStringLiteral("frmMain"));
    return pw::RunDesktopProgram();
}
