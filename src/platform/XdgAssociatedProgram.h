#pragma once
// The default application for a document on a freedesktop desktop: the document's MIME type from
// QMimeDatabase, then the desktop entry that mimeapps.list (or, failing that, mimeinfo.cache)
// names for it, then that entry's Exec program resolved on PATH.
#include "platform/AssociatedProgram.h"

#include <QStringList>
#include <optional>

namespace pw {

class XdgAssociatedProgram final : public AssociatedProgram {
public:
    // The folders of the lookup, most important first.
    struct Folders {
        QStringList config;        // $XDG_CONFIG_HOME, $XDG_CONFIG_DIRS
        QStringList applications;  // $XDG_DATA_HOME/applications, $XDG_DATA_DIRS/*/applications
        QStringList desktops;      // $XDG_CURRENT_DESKTOP, lower case
    };

    XdgAssociatedProgram() = default;
    explicit XdgAssociatedProgram(Folders folders) : folders_(std::move(folders)) {}

    QString programFor(const QString& document) const override;

    // The folders as the environment gives them now, with the freedesktop defaults.
    static Folders environmentFolders();
    // The program for a MIME type: the first desktop entry in the order of preference whose
    // Exec program exists; "" when none.
    static QString programForMimeType(const QString& mimeType, const Folders& folders);
    // The program of a desktop entry's Exec line, resolved on PATH; "" when it is hidden, has no
    // Exec or the program is not found.
    static QString programOfEntry(const QString& desktopFile);

private:
    std::optional<Folders> folders_;
};

} // namespace pw
