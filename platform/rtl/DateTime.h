#pragma once
// Date-time values (days since 30 December 1899) and their text forms.
//
// A negative value counts days before 30 December 1899; its fraction, taken without the sign,
// is still the time of day: -1.25 is 29 December 1899 at 06:00.
#include "rtl/FormatSettings.h"
#include "rtl/Types.h"

#include <QString>

// Bounds of the calendar the platform accepts: 1 January 0001 to 31 December 9999.
constexpr TDateTime MinDateTime = -693593.0;
constexpr TDateTime MaxDateTime = 2958465.99999999;

bool IsLeapYear(int year);
// Raises EConvertError for a month outside 1..12.
int DaysInAMonth(int year, int month);

// Raise EConvertError "Invalid argument to date encode" / "... time encode".
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int msec);
bool TryEncodeDate(int year, int month, int day, TDateTime& value);
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& value);
// The date plus the time, the time subtracted before 1899 so that the fraction stays the time.
TDateTime ComposeDateTime(TDateTime date, TDateTime time);
// Raise EConvertError "Invalid argument to date decode" for values outside the calendar
// (and NaN/infinity); the time is rounded to the millisecond, carrying into the day.
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec);
void DecodeDateTime(TDateTime value, int& year, int& month, int& day,
                    int& hour, int& minute, int& second, int& msec);
// The platform's own signatures, with unsigned 16-bit parts.
void DecodeDate(TDateTime value, quint16& year, quint16& month, quint16& day);
void DecodeTime(TDateTime value, quint16& hour, quint16& minute, quint16& second, quint16& msec);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime value);

TDateTime Now();
TDateTime Date();
TDateTime Time();
// The day without the time, and the time without the day (always 0 <= time < 1).
TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);
TDateTime IncDay(TDateTime value, int days = 1);
// Keeps the time; the day is clipped to the length of the target month.
TDateTime IncMonth(TDateTime value, int months = 1);
TDateTime IncYear(TDateTime value, int years = 1);

// Short date format / long time format.
QString DateToStr(TDateTime value);
QString DateToStr(TDateTime value, const TFormatSettings& settings);
QString TimeToStr(TDateTime value);
QString TimeToStr(TDateTime value, const TFormatSettings& settings);
// Short date and long time format, the time left out at midnight (the platform's "c" form).
QString DateTimeToStr(TDateTime value);
QString DateTimeToStr(TDateTime value, const TFormatSettings& settings);

// Dates are read as three numbers (or two, the year then being the current one) in the order
// of d, m and y in the short date format, separated by the date separator or by a separator
// that the short date format writes literally ("yyyy-mm-dd"); a year of one or
// two digits falls in the century window. Times are h:n[:s[.z]] with an optional AM/PM suffix
// (the settings' strings or "AM"/"PM"). Blanks around the parts are allowed.
// Raise EConvertError "'%s' is not a valid date" / "... valid time" / "... valid date and time".
TDateTime StrToDate(const QString& s);
TDateTime StrToDate(const QString& s, const TFormatSettings& settings);
bool TryStrToDate(const QString& s, TDateTime& value);
bool TryStrToDate(const QString& s, TDateTime& value, const TFormatSettings& settings);
TDateTime StrToTime(const QString& s);
TDateTime StrToTime(const QString& s, const TFormatSettings& settings);
bool TryStrToTime(const QString& s, TDateTime& value);
bool TryStrToTime(const QString& s, TDateTime& value, const TFormatSettings& settings);
TDateTime StrToDateTime(const QString& s);
TDateTime StrToDateTime(const QString& s, const TFormatSettings& settings);
bool TryStrToDateTime(const QString& s, TDateTime& value);
bool TryStrToDateTime(const QString& s, TDateTime& value, const TFormatSettings& settings);
