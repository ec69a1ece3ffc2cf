#include "gps/HeightReport.h"

#include "calculation/MainView.h"
#include "numbertexts/NumberRules.h"
#include "gps/AltitudeHistogram.h"
#include "gps/PrintZones.h"
#include "gps/RegionalDate.h"
#include "platform/Clock.h"
#include "platform/FileService.h"
#include "platform/MessageService.h"
#include "settings/ProgramTexts.h"

#include <QDir>

namespace pw {

namespace {
const QString Crlf = QStringLiteral("\r\n");
// The rule under the heading: 21 overlines (byte 0xAF of the Western European code page).
constexpr int UnderlineLength = 21;
constexpr char16_t UnderlineChar = u'\u00AF';
} // namespace

QString HeightReportText(const AltitudeHistogram& histogram, const QString& myLoc,
                         const QString& myLg, const QString& myBr, const QDateTime& now)
{
    QString text;
    const auto line = [&text](const QString& l) { text += l + Crlf; };

    line(QStringLiteral("GPS - Höhenauswertung vom ") + GeneralDateText(now) + LineBreak);
    line(QStringLiteral("QTH: ") + myLoc + QStringLiteral(" Lg: ") + myLg
         + QStringLiteral(" Br: ") + myBr + LineBreak);
    line(PrintZoneLine({QStringLiteral(" m     "), QStringLiteral("Wertigkeit") + LineBreak}));
    line(QString(UnderlineLength, QChar(UnderlineChar)) + LineBreak);
    for (int32_t i = histogram.lowerIndex(); i <= histogram.upperIndex(); ++i) {
        const float w = histogram.weight(i);
        if (w > 0)
            line(PrintZoneLine({FormatNumber(static_cast<float>(i / 10.0), u"###0.0#"),
                                FormatNumber(w, u"######0.00###") + LineBreak}));
    }
    return text;
}

void WriteHeightReport(const AltitudeHistogram& histogram, const MainView& view,
                       const Clock& clock, FileService& files, MessageService& messages)
{
    const QString path =
        QDir::toNativeSeparators(files.writableProgramFolder() + QLatin1Char('/') + HeightReportFileName);
    const QString text = HeightReportText(histogram, view.text(Field::MyLoc),
                                          view.text(Field::MyLg), view.text(Field::MyBr),
                                          clock.now());
    const QString title = QStringLiteral("GPS - Höhe");
    if (files.replace(path, text.toLocal8Bit()))
        messages.show(QStringLiteral("Datei ") + path + LineBreak
                          + QStringLiteral("erfolgreich erstellt."),
                      title, MsgButtons::Ok, MsgIcon::Information);
    else
        messages.show(QStringLiteral("Datei ") + path + LineBreak
                          + QStringLiteral("konnte nicht erstellt werden."),
                      title, MsgButtons::Ok, MsgIcon::Exclamation);
}

} // namespace pw
