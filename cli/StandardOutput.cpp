#include "StandardOutput.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace pw::cli {

StandardOutput& StandardOutput::instance()
{
    static StandardOutput out;
    return out;
}

void StandardOutput::write(std::string_view bytes)
{
    buffer_.append(bytes);
    if (buffer_.size() >= capacity)
        flush();
}

bool StandardOutput::flush()
{
    const char* p = buffer_.data();
    size_t left = buffer_.size();
    // After a failure nothing more is written: the output is broken anyway, and a later write
    // must not overwrite the first cause.
    while (left > 0 && error_ == 0) {
        const ssize_t n = ::write(STDOUT_FILENO, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error_ = errno;
        } else {
            p += n;
            left -= static_cast<size_t>(n);
        }
    }
    buffer_.clear();
    return error_ == 0;
}

std::string SystemErrorText(int error)
{
    switch (error) {
    case ENOSPC:
        return "kein Platz mehr auf dem Gerät";
    case EIO:
        return "Ein-/Ausgabefehler";
    case EFBIG:
        return "Datei zu groß";
    case EDQUOT:
        return "Speicherkontingent überschritten";
    case EBADF:
        return "nicht geöffnet";
    case EROFS:
        return "Dateisystem nur lesbar";
    case EACCES:
    case EPERM:
        return "keine Berechtigung";
    case ENOENT:
        return "nicht vorhanden";
    case EISDIR:
        return "ist ein Verzeichnis";
    case EPIPE:
        return "Gegenseite geschlossen";
    default:
        return "Systemfehler " + std::to_string(error) + " (" + std::strerror(error) + ")";
    }
}

} // namespace pw::cli
