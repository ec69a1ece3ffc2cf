#pragma once
// The real main window, started the way the program starts it, over an in-memory store,
// recorded message boxes and a single-instance answer chosen by the test.
#include "platform/SingleInstance.h"
#include "settings/AppSettings.h"
#include "support/FakeMessages.h"
#include "support/FakeStore.h"
#include "ui/FrmMain.h"
#include "ui/Startup.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace pw::test {

class FakeInstance final : public SingleInstance {
public:
    bool acquire() override { return !otherRunning; }
    bool otherRunning = false;
};

// Types text key by key; QTest::keyClicks takes ASCII only.
inline void TypeText(QWidget* widget, const QString& text)
{
    for (QChar ch : text) {
        if (ch.unicode() < 128) {
            QTest::keyClick(widget, static_cast<char>(ch.unicode()));
        } else {
            const auto key = static_cast<Qt::Key>(ch.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Click, widget, key, QString(ch), Qt::NoModifier);
        }
    }
}

class WindowTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (window) {
            window->setUnloadHandler({});
            window.reset();
        }
    }

    // Runs the start-up over the store as the test filled it.
    FrmMain& start()
    {
        window = StartMainWindow(state, StartupServices{store, messages, instance, connect});
        EXPECT_NE(window, nullptr);
        if (window) {
            window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        }
        return *window;
    }

    template <typename T = QWidget>
    T* child(const char* name) const
    {
        return window->findChild<T*>(QString::fromUtf8(name));
    }
    QLineEdit* edit(const char* name) const { return child<QLineEdit>(name); }
    QAction* action(const char* name) const { return child<QAction>(name); }

    ProgramState state;
    FakeStore store;
    FakeMessages messages;
    FakeInstance instance;
    std::function<void(FrmMain&)> connect;
    std::unique_ptr<FrmMain> window;
};

} // namespace pw::test
