#include "platform/WinAssociatedProgram.h"

#include <windows.h>
#include <shellapi.h>

#include <array>

namespace pw {

QString WinAssociatedProgram::programFor(const QString& document) const
{
    // The shell writes at most MAX_PATH characters and a NUL; the text ends at the first NUL.
    std::array<char, MAX_PATH + 1> buffer{};
    const QByteArray path = document.toLocal8Bit();
    FindExecutableA(path.constData(), nullptr, buffer.data());
    return QString::fromLocal8Bit(buffer.data());
}

} // namespace pw
