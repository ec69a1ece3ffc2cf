#pragma once
// The height report "HoeheAusw.txt": the whole altitude histogram with the own station.
#include <QDateTime>
#include <QString>

namespace pw {

class AltitudeHistogram;
class MainView;
class Clock;
class FileService;
class MessageService;

inline const QString HeightReportFileName = QStringLiteral("HoeheAusw.txt");

// The report's text: lines ending in CR LF, items in print zones of 14 characters.
QString HeightReportText(const AltitudeHistogram& histogram, const QString& myLoc,
                         const QString& myLg, const QString& myBr, const QDateTime& now);

// Writes the report into the program's (writable) folder and says where it went, or that the
// file could not be written.
void WriteHeightReport(const AltitudeHistogram& histogram, const MainView& view,
                       const Clock& clock, FileService& files, MessageService& messages);

} // namespace pw
