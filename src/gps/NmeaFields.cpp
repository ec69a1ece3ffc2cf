#include "gps/NmeaFields.h"

#include "geodesy/NumberRules.h"

namespace pw {

bool GgaHasFix(const NmeaFields& f)
{
    return LeadingNumber(f[6]) > 0;
}

NmeaFix GgaFix(const NmeaFields& f)
{
    return {f[1], f[2], f[3], f[4], f[5]};
}

GgaAltitude GgaAltitudeFields(const NmeaFields& f)
{
    return {f[7], f[9], f[10]};
}

bool RmcHasFix(const NmeaFields& f)
{
    return f[2] == QLatin1String("A");
}

NmeaFix RmcFix(const NmeaFields& f)
{
    return {f[1], f[3], f[4], f[5], f[6]};
}

RmcMotion RmcMotionFields(const NmeaFields& f)
{
    return {f[7], f[8]};
}

bool GllHasFix(const NmeaFields& f)
{
    return f[6].startsWith(QLatin1Char('A'));
}

NmeaFix GllFix(const NmeaFields& f)
{
    return {f[5], f[1], f[2], f[3], f[4]};
}

QString FirstRmcText(const QString& collectedText)
{
    const qsizetype start = collectedText.indexOf(NameRmc);
    if (start < 0)
        return {};
    const qsizetype end = collectedText.indexOf(QLatin1String("$G"), start + 1);
    if (end < 0)
        return {};
    return collectedText.mid(start, end - start);
}

} // namespace pw
