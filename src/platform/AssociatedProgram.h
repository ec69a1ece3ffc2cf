#pragma once
// The program that the desktop opens a document with (FindExecutableA on Windows, the default
// application of the document's MIME type on a freedesktop desktop).
#include <QString>

namespace pw {

class AssociatedProgram {
public:
    virtual ~AssociatedProgram() = default;
    // The full path of the program registered for the document, or "" when there is none.
    virtual QString programFor(const QString& document) const = 0;
};

} // namespace pw
