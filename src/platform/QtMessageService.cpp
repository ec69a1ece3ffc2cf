#include "platform/QtMessageService.h"

#include <QApplication>
#include <QMessageBox>

namespace pw {

QString QtMessageService::screenText(const QString& prompt)
{
    // LF CR is one break; a CR left alone would render as a stray glyph or a second break.
    QString text = prompt;
    text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

MsgResult QtMessageService::show(const QString& prompt, const QString& title, MsgButtons buttons,
                                 MsgIcon icon)
{
    QMessageBox box(parent_);
    box.setWindowTitle(title);
    box.setText(screenText(prompt));
    box.setTextFormat(Qt::PlainText);
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Stop: box.setIcon(QMessageBox::Critical); break;
    }
    if (buttons == MsgButtons::OkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    box.setDefaultButton(QMessageBox::Ok);
    ++depth_;
    const int answer = box.exec();
    --depth_;
    return answer == QMessageBox::Cancel ? MsgResult::Cancel : MsgResult::Ok;
}

void QtMessageService::beep()
{
    QApplication::beep();
}

} // namespace pw
