// CPU load of the GPS poll while it waits for the receiver: captures fed at 4800 baud
// (480 characters a second) into a pseudo-terminal by a child process, polled by the real
// serial service, clock and poll cycle. Prints process CPU time against wall time per poll, for
// the blocking wait and, side by side, for the same loop spinning without a wait.
//   bench_gps_cpu [POLLS] [SPIN_POLLS]     (defaults 20 and 5)
#include "calculation/Calculator.h"
#include "gps/AltitudeHistogram.h"
#include "gps/GpsCapture.h"
#include "gps/GpsPoller.h"
#include "platform/QtSerialPort.h"
#include "platform/SystemClock.h"
#include "settings/AppSettings.h"
#include "settings/ProgramTexts.h"

#include "../tests/support/FakeMainView.h"
#include "../tests/support/FakeMessages.h"
#include "../tests/support/FakeStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <chrono>
#include <thread>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr double CharsPerSecond = 480;

double CpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// The child: every capture in turn, for ever, at the line's rate.
[[noreturn]] void Feed(int master, const std::vector<QByteArray>& captures)
{
    const auto start = std::chrono::steady_clock::now();
    double sent = 0;
    for (;;) {
        for (const QByteArray& c : captures) {
            for (qsizetype i = 0; i < c.size(); i += 8) {
                sent += 8;
                std::this_thread::sleep_until(start + std::chrono::duration<double>(sent / CharsPerSecond));
                const QByteArray piece = c.mid(i, 8);
                if (::write(master, piece.constData(), static_cast<size_t>(piece.size())) < 0)
                    _exit(0);
            }
        }
    }
}

// The serial service with its wait taken out: the capture's loop then spins, as a plain busy
// wait would.
class SpinningPort final : public pw::SerialPort {
public:
    explicit SpinningPort(pw::SerialPort& real) : real_(real) {}
    pw::SerialError setPortNumber(int n) override { return real_.setPortNumber(n); }
    pw::SerialError setSettings(const QString& s) override { return real_.setSettings(s); }
    pw::SerialError open() override { return real_.open(); }
    pw::SerialError close() override { return real_.close(); }
    bool isOpen() const override { return real_.isOpen(); }
    int bytesWaiting() override { return real_.bytesWaiting(); }
    QByteArray readAll() override { return real_.readAll(); }
    void waitForData(int) override {}
    QString deviceDescription(int n) const override { return real_.deviceDescription(n); }

private:
    pw::SerialPort& real_;
};

struct Figures {
    std::vector<double> ratios;
    double wall = 0;
    double cpu = 0;
    int sentences = 0;
};

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

Figures Run(const char* label, pw::SerialPort& port, int polls, pw::test::FakeStore&)
{
    using namespace pw;
    SystemClock clock;
    test::FakeMessages messages;
    test::FakeMainView view;
    AppSettings settings;
    settings.GPSStatus = GpsOn;
    settings.ComPort = QStringLiteral("Com7");
    RuntimeValues values;
    values.ComPortNumber = 7;
    AltitudeHistogram altitudes;
    GpsCapture capture(port, clock, messages, view, values);
    Calculator calculator(view, settings, messages);
    GpsPoller poller({capture, port, clock, messages, view, calculator, altitudes, settings, values});

    Figures f;
    std::printf("%s\n  poll  wall_s  cpu_s   cpu%%   lbInfo\n", label);
    for (int i = 1; i <= polls; ++i) {
        settings.GPSStatus = GpsOn; // three misses in a row switch reception off
        QElapsedTimer wall;
        const double cpu0 = CpuSeconds();
        wall.start();
        view.lockInputs();
        poller.PollGps(values.ComPortNumber, settings.ComSettings);
        const double w = static_cast<double>(wall.nsecsElapsed()) / 1e9;
        const double c = CpuSeconds() - cpu0;
        f.ratios.push_back(c / w);
        f.wall += w;
        f.cpu += c;
        if (poller.failCount() == 0)
            ++f.sentences;
        std::printf("  %4d  %6.3f  %6.4f  %5.2f   %s\n", i, w, c, 100 * c / w, view.info.toLocal8Bit().constData());
        std::fflush(stdout);
        usleep(200'000); // the port is closed between polls
    }
    std::printf("  %s: %d polls, %d with a sentence, wall %.2f s, CPU %.3f s, total %.2f %%, median %.2f %%\n\n",
                label, polls, f.sentences, f.wall, f.cpu, 100 * f.cpu / f.wall, 100 * Median(f.ratios));
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    const int polls = argc > 1 ? std::atoi(argv[1]) : 20;
    const int spinPolls = argc > 2 ? std::atoi(argv[2]) : 5;

    std::vector<QByteArray> captures;
    const QDir dir(QStringLiteral(PEILWERK_NMEA_DIR));
    for (const QString& name : dir.entryList({QStringLiteral("*.nmea")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            captures.push_back(f.readAll());
    }
    if (captures.empty()) {
        std::fprintf(stderr, "no captures in %s\n", PEILWERK_NMEA_DIR);
        return 1;
    }

    int master = -1;
    int slave = -1;
    char name[256] = {};
    termios raw{};
    cfmakeraw(&raw);
    if (openpty(&master, &slave, name, &raw, nullptr) != 0) {
        std::perror("openpty");
        return 1;
    }
    const pid_t child = fork();
    if (child == 0) {
        ::close(slave);
        Feed(master, captures);
    }
    ::close(master);

    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    pw::test::FakeStore store;
    store.set(QStringLiteral("Com7"), QString::fromLocal8Bit(name), QStringLiteral("Ports"));
    pw::QtSerialPort port(store);
    std::printf("%zu captures at 4800 baud into %s\n\n", captures.size(), name);

    const Figures blocking = Run("blocking wait (waitForReadyRead in 50 ms slices)", port, polls, store);
    SpinningPort spinning(port);
    const Figures spin = Run("spinning wait (no wait in the loop)", spinning, spinPolls, store);
    std::printf("median CPU per poll: blocking %.2f %%, spinning %.2f %%, ratio %.0fx\n",
                100 * Median(blocking.ratios), 100 * Median(spin.ratios),
                Median(spin.ratios) / std::max(Median(blocking.ratios), 1e-9));

    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    ::close(slave);
    return 0;
}
