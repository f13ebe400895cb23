#pragma once
// Date-time values (days since 30 December 1899) and their text forms.
#include "rtl/FormatSettings.h"
#include "rtl/Types.h"

#include <QString>

// Short date and long time format, the time left out at midnight (the platform's "c" form).
QString DateTimeToStr(TDateTime value);
QString DateTimeToStr(TDateTime value, const TFormatSettings& settings);
bool TryStrToDateTime(const QString& s, TDateTime& value);
bool TryStrToDateTime(const QString& s, TDateTime& value, const TFormatSettings& settings);
