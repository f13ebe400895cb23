#pragma once
// Text and number conversions with the platform's semantics. Positions are 1-based.
#include "rtl/FormatSettings.h"
#include <QString>
#include <cstdint>

enum class ReplaceFlag : unsigned { None = 0, ReplaceAll = 1, IgnoreCase = 2 };
constexpr ReplaceFlag operator|(ReplaceFlag a, ReplaceFlag b) { return ReplaceFlag(unsigned(a) | unsigned(b)); }
constexpr bool operator&(ReplaceFlag a, ReplaceFlag b) { return (unsigned(a) & unsigned(b)) != 0; }

// Drops leading and trailing characters whose code is 32 or less.
QString Trim(const QString& s);
QString TrimLeft(const QString& s);
QString TrimRight(const QString& s);
// Change only the letters a-z / A-Z.
QString UpperCase(const QString& s);
QString LowerCase(const QString& s);
// Locale-aware twins: every letter.
QString AnsiUpperCase(const QString& s);
QString AnsiLowerCase(const QString& s);
int CompareText(const QString& a, const QString& b);   // ASCII case-insensitive
bool SameText(const QString& a, const QString& b);

// Index of the first occurrence of sub in s, 1-based; 0 when absent.
int Pos(const QString& sub, const QString& s, int offset = 1);
// count characters from 1-based index; out-of-range parts are clipped, never an error.
QString Copy(const QString& s, int index, int count);
QString StringReplace(const QString& s, const QString& from, const QString& to, ReplaceFlag flags);
QString StringOfChar(QChar c, int count);
QString QuotedStr(const QString& s);
QString DequotedStr(const QString& s, QChar quote = QLatin1Char('\''));

QString IntToStr(qint64 value);
// Upper-case digits, at least digits of them. A negative value gives the bits of its own
// width: IntToHex(qint32(-1), 8) is "FFFFFFFF", as for the platform's 32-bit colours.
QString IntToHex(qint32 value, int digits);
QString IntToHex(quint32 value, int digits);
QString IntToHex(qint64 value, int digits);
QString IntToHex(quint64 value, int digits);
// Decimal or hexadecimal ('$', "0x" or 'x' before the digits), optional sign, leading blanks
// allowed, trailing ones not (as the platform: "12 " is no integer).
// Raises EConvertError "'%s' is not a valid integer value".
int StrToInt(const QString& s);
qint64 StrToInt64(const QString& s);
int StrToIntDef(const QString& s, int defaultValue);
qint64 StrToInt64Def(const QString& s, qint64 defaultValue);
bool TryStrToInt(const QString& s, int& value);
bool TryStrToInt64(const QString& s, qint64& value);

// General format, 15 significant digits, the process-wide decimal separator.
QString FloatToStr(long double value);
QString FloatToStr(long double value, const TFormatSettings& settings);
// Blanks around the number allowed; digits with the settings' decimal separator (no thousands
// separators) and an optional exponent. Raises EConvertError "'%s' is not a valid floating point value".
long double StrToFloat(const QString& s);
long double StrToFloat(const QString& s, const TFormatSettings& settings);
bool TryStrToFloat(const QString& s, long double& value);
bool TryStrToFloat(const QString& s, long double& value, const TFormatSettings& settings);
bool TryStrToFloat(const QString& s, double& value);
long double StrToFloatDef(const QString& s, long double defaultValue);

QString BoolToStr(bool value, bool useBoolStrs = false);
