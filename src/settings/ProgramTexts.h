#pragma once
// Texts that every part of the program shares.
#include <QString>

namespace pw {

// The line break inside message prompts and report lines: LF followed by CR.
inline const QString LineBreak = QStringLiteral("\n\r");
// The application title: name in the settings store, title of untitled message boxes.
inline const QString AppTitle = QStringLiteral("Peilwerk");
inline const QString GpsOn = QStringLiteral("GPS an");
inline const QString GpsOff = QStringLiteral("GPS aus");

} // namespace pw
