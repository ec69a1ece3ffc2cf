// The port probe over the real serial service: pseudo-terminals mapped to port numbers through
// the store group "Ports", one free, one held by another user, one mapped to a missing device.
#include "platform/QtSerialPort.h"
#include "settings/AppSettings.h"
#include "support/FakeMainView.h"
#include "support/FakeStore.h"
#include "ui/FrmOptions.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QSerialPort>
#include <gtest/gtest.h>

#include <pty.h>
#include <unistd.h>

namespace pw {
namespace {

struct Pty {
    Pty()
    {
        char name[256] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) == 0)
            path = QString::fromLocal8Bit(name);
    }
    ~Pty()
    {
        if (path.isEmpty())
            return;
        ::close(slave);
        ::close(master);
    }
    int master = -1, slave = -1;
    QString path;
};

TEST(PortProbe, FreeBusyAndMissingPortsOverPseudoTerminals)
{
    Pty free, held;
    ASSERT_FALSE(free.path.isEmpty());
    ASSERT_FALSE(held.path.isEmpty());
    test::FakeStore store;
    const QString ports = QStringLiteral("Ports");
    for (int n = 1; n <= FrmOptions::HighestPort; ++n)  // no real device of this machine counts
        store.set(QStringLiteral("Com%1").arg(n), QStringLiteral("/nonexistent/tty%1").arg(n), ports);
    store.set(QStringLiteral("Com2"), free.path, ports);
    store.set(QStringLiteral("Com4"), held.path, ports);

    QSerialPort other;  // another program that has the port open
    other.setPortName(held.path);
    ASSERT_TRUE(other.open(QIODevice::ReadWrite)) << other.errorString().toStdString();

    AppSettings settings;
    RuntimeValues values;
    values.portNumber = 9;
    test::FakeMainView view;
    QtSerialPort port(store);

    QElapsedTimer probe;
    probe.start();
    FrmOptions dialog({settings, values, store, port, view, nullptr});
    const qint64 ms = probe.elapsed();
    std::printf("probe of 29 ports: %lld ms\n", static_cast<long long>(ms));

    const auto* combo1 = dialog.findChild<QComboBox*>(QStringLiteral("Combo1"));
    ASSERT_NE(combo1, nullptr);
    ASSERT_EQ(combo1->count(), 2);
    EXPECT_EQ(combo1->itemText(0), QStringLiteral("Com2"));
    EXPECT_EQ(combo1->itemText(1), QStringLiteral("Com4"));
    EXPECT_TRUE(combo1->itemData(0, Qt::ToolTipRole).toString().startsWith(free.path));
    EXPECT_EQ(values.busyPortNumber, 4);
    EXPECT_EQ(values.portNumber, 2) << "the saved 9 lies above every usable port";
    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(other.isOpen()) << "the probe leaves the other user's port alone";
    // Opening a pseudo-terminal or failing on a missing device takes no waiting; a probe that
    // blocked on a port would take seconds.
    EXPECT_LT(ms, 3000);
}

} // namespace
} // namespace pw
