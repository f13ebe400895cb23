#pragma once
// The platform's date-time mask language.
//
//   c        short date, then the long time unless the time is midnight
//   d dd     day         ddd dddd  short / long day name   ddddd dddddd  short / long date
//   m mm     month (minutes right after an h)              mmm mmmm  short / long month name
//   yy yyyy  year        h hh  hour   n nn  minute   s ss  second   z zzz  millisecond
//   t tt     short / long time
//   am/pm a/p  12-hour clock, printed in the case written; ampm  the settings' AM/PM strings
//   /  :     the date and time separators;  '...' "..."  literal text
// Any other character is copied as it stands.
#include "rtl/FormatSettings.h"
#include "rtl/Types.h"

#include <QString>

QString FormatDateTime(const QString& format, TDateTime value);
QString FormatDateTime(const QString& format, TDateTime value, const TFormatSettings& settings);
