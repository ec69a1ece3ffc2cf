#include "StderrMessageService.h"

#include "CliCommand.h"

namespace pw::cli {

MsgResult StderrMessageService::show(const QString& prompt, const QString& title, MsgButtons,
                                     MsgIcon)
{
    ++count_;
    // The program's line break is LF then CR; on one line it becomes a blank.
    QString text = prompt;
    text.replace(QStringLiteral("\n\r"), QStringLiteral(" "));
    QString line = title + QLatin1Char('\t') + Printable(text);
    if (!context_.isEmpty())
        line.prepend(context_ + QLatin1Char('\t'));
    PrintError(line);
    return MsgResult::Ok;
}

} // namespace pw::cli
