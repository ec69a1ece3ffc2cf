// Entry point of the rotator's window suite: a widget application on the X server the test run
// was given (xvfb-run), with openbox as its window manager, in German number format unless
// PEILWERK_TEST_LOCALE=C asks for the C locale.
#include <QApplication>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qgetenv("PEILWERK_TEST_LOCALE") == "C")
        QLocale::setDefault(QLocale::c());
    else
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);

    QProcess openbox;
    const QString wm = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (!wm.isEmpty() && QGuiApplication::platformName() == QLatin1String("xcb")) {
        openbox.start(wm, {QStringLiteral("--sm-disable")});
        openbox.waitForStarted(5000);
        QThread::msleep(500);  // until it manages the screen
    }
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (openbox.state() != QProcess::NotRunning) {
        openbox.terminate();
        openbox.waitForFinished(5000);
    }
    return result;
}
