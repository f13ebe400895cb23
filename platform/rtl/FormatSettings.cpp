#include "rtl/FormatSettings.h"

TFormatSettings::TFormatSettings()
{
    static const char* shortMonths[12] = {"ene", "feb", "mar", "abr", "may", "jun",
                                          "jul", "ago", "sep", "oct", "nov", "dic"};
    static const char* longMonths[12] = {"enero", "febrero", "marzo", "abril", "mayo", "junio",
                                         "julio", "agosto", "septiembre", "octubre", "noviembre", "diciembre"};
    static const char* shortDays[7] = {"dom", "lun", "mar", "mié", "jue", "vie", "sáb"};
    static const char* longDays[7] = {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"};
    for (int i = 0; i < 12; ++i) {
        ShortMonthNames[i] = QString::fromUtf8(shortMonths[i]);
        LongMonthNames[i] = QString::fromUtf8(longMonths[i]);
    }
    for (int i = 0; i < 7; ++i) {
        ShortDayNames[i] = QString::fromUtf8(shortDays[i]);
        LongDayNames[i] = QString::fromUtf8(longDays[i]);
    }
}

TFormatSettings TFormatSettings::FromLocale(const QString&)
{
    return TFormatSettings();
}

TFormatSettings& FormatSettings()
{
    static TFormatSettings instance = TFormatSettings::FromLocale();
    return instance;
}
