// The typed fields. Values are kept in the rows as the provider gave them; each field converts
// on read (a SQLite integer arrives 64-bit for a small-integer column) and on write.
#include "data/TAutoIncField.h"
#include "data/TBlobField.h"
#include "data/TBooleanField.h"
#include "data/TCurrencyField.h"
#include "data/TDataSet.h"
#include "data/TDateField.h"
#include "data/TDateTimeField.h"
#include "data/TFloatField.h"
#include "data/TIntegerField.h"
#include "data/TLargeintField.h"
#include "data/TMemoField.h"
#include "data/TSmallintField.h"
#include "data/TStringField.h"
#include "data/TWideStringField.h"
#include "data/TWordField.h"
#include "rtl/DateTime.h"
#include "rtl/Exception.h"
#include "rtl/FormatDateTime.h"
#include "rtl/FormatFloat.h"
#include "rtl/SysUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

// ---------------------------------------------------------------- text

TStringField::TStringField(TComponent* owner) : TField(owner, ftString, 20) {}
// For derived types that bring their own data type and size; TWideStringField passes ftWideString
// and 20.
TStringField::TStringField(TComponent* owner, TFieldType type, int size) : TField(owner, type, size) {}
TWideStringField::TWideStringField(TComponent* owner) : TStringField(owner, ftWideString, 20) {}

void TStringField::SetFixedChar(bool fixed)
{
    m_fixedChar = fixed;
    // Stays within the narrow or the wide family, so a wide field never turns narrow by changing
    // its padding. Any other data type is left as it is.
    if (DataType() == ftString || DataType() == ftFixedChar)
        setDataType(fixed ? ftFixedChar : ftString);
    else if (DataType() == ftWideString || DataType() == ftFixedWideChar)
        setDataType(fixed ? ftFixedWideChar : ftWideString);
}

// Cuts text to Size characters instead of refusing it: with Size 4, "abcdef" becomes "abcd". A
// Size of 0 or less means no limit. Values that aren't strings are converted to text first and
// then cut in the same way.
Variant TStringField::Coerce(const Variant& value) const
{
    if (value.IsString()) {
        if (Size() > 0 && value.ToString().size() > Size())
            return Variant(value.ToString().left(Size()));
        return value;
    }
    QString s = value.ToString();
    if (Size() > 0 && s.size() > Size())
        s.truncate(Size());
    return Variant(s);
}

QString TStringField::AsString() const
{
    const Variant& raw = RawValue();
    if (raw.IsEmptyOrNull())
        return QString();
    QString s = raw.ToString();
    const int size = Size();
    // The length rule is applied on reading too, since a row may hold text longer than the field.
    // A fixed-width field also pads with blanks: "ab" with Size 5 comes back with three trailing
    // spaces.
    if (size > 0) {
        if (s.size() > size)
            s.truncate(size);
        else if (m_fixedChar && s.size() < size)
            s += QString(size - s.size(), QLatin1Char(' '));
    }
    return s;
}

void TStringField::SetAsString(const QString& value)
{
    // Empty text is passed on as a value, where the number, Boolean and date fields call Clear
    // instead.
    SetValue(Variant(value));
}

int TStringField::AsInteger() const
{
    // Trim removes the blanks AsString may have added to a fixed-width value, which are not part
    // of the number. Null reads as 0, so a caller who must tell the two apart has to ask IsNull.
    return IsNull() ? 0 : StrToInt(Trim(AsString()));
}

double TStringField::AsFloat() const
{
    return IsNull() ? 0.0 : double(StrToFloat(Trim(AsString())));
}

bool TStringField::AsBoolean() const
{
    // Only the first letter counts, in either case: T, Y or S is true, F or N is false. Null and
    // blank text are false, while anything else, "1" included, raises EConvertError.
    const QString s = Trim(AsString());
    if (s.isEmpty())
        return false;
    const QChar c = s[0].toUpper();
    if (c == QLatin1Char('T') || c == QLatin1Char('Y') || c == QLatin1Char('S'))
        return true;
    if (c == QLatin1Char('F') || c == QLatin1Char('N'))
        return false;
    throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(s));
}

QString TStringField::GetText(bool) const
{
    return AsString();
}

// ---------------------------------------------------------------- integers

QString TNumericField::GetText(bool displayText) const
{
    if (IsNull())
        return QString();
    // An edit request uses EditFormat when there is one and otherwise falls back to DisplayFormat;
    // a display request never looks at EditFormat. With neither mask set, the plain AsString text
    // is returned.
    const QString& mask = displayText || EditFormat().isEmpty() ? DisplayFormat() : EditFormat();
    if (mask.isEmpty())
        return AsString();
    return FormatFloat(mask, AsExtended());
}

TIntegerField::TIntegerField(TComponent* owner)
    : TIntegerField(owner, ftInteger, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max())
{
}

// The limits given here are the ones Coerce enforces, so a narrower integer type needs only its
// own bounds and a matching make.
TIntegerField::TIntegerField(TComponent* owner, TFieldType type, qint64 min, qint64 max)
    : TNumericField(owner, type), m_min(min), m_max(max)
{
}

TSmallintField::TSmallintField(TComponent* owner) : TIntegerField(owner, ftSmallint, -32768, 32767) {}
TWordField::TWordField(TComponent* owner) : TIntegerField(owner, ftWord, 0, 65535) {}
TAutoIncField::TAutoIncField(TComponent* owner)
    : TIntegerField(owner, ftAutoInc, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max())
{
}

// Each make narrows to the width its field stores and checks nothing itself. Coerce calls it after
// the range test, an order to keep in new callers.
Variant TIntegerField::make(qint64 value) const { return Variant(int(value)); }
Variant TSmallintField::make(qint64 value) const { return Variant(qint16(value)); }
Variant TWordField::make(qint64 value) const { return Variant(quint16(value)); }
Variant TAutoIncField::make(qint64 value) const { return Variant(int(value)); }

// Brings text, floating values and ordinals to one 64-bit number, tests it against the field's
// limits and only then narrows it through make.
Variant TIntegerField::Coerce(const Variant& value) const
{
    qint64 v;
    if (value.IsString()) {
        v = StrToInt64(Trim(value.ToString()));
    } else if (value.BaseType() == varSingle || value.BaseType() == varDouble ||
               value.BaseType() == varCurrency) {
        const double d = value.ToDouble();
        // Written as a negated comparison so that NaN fails too, every comparison with NaN being
        // false. The bound lies just under the 64-bit maximum of about 9.22e18, which keeps
        // llround within range.
        if (!(std::fabs(d) < 9.2e18))
            throw EDatabaseError(QStringLiteral("%1 is not a valid value for field '%2'. The allowed range is %3 to %4")
                                     .arg(FloatToStr(d), DisplayName()).arg(m_min).arg(m_max));
        // Rounds to nearest with halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
        v = qint64(std::llround(d));
    } else {
        v = value.ToInt64();
    }
    // Must come before make: 40000 in a small-integer field would otherwise be narrowed to 16 bits
    // and come out as -25536.
    if (v < m_min || v > m_max)
        throw EDatabaseError(QStringLiteral("%1 is not a valid value for field '%2'. The allowed range is %3 to %4")
                                 .arg(v).arg(DisplayName()).arg(m_min).arg(m_max));
    return make(v);
}

int TIntegerField::AsInteger() const
{
    const Variant& raw = RawValue();
    if (raw.IsEmptyOrNull())
        return 0;
    // Ordinals are read directly, whatever width the provider used. Text and floating values go
    // through Coerce, so a parsing or range error can surface on a read as well as on a write.
    return raw.IsOrdinal() ? raw.ToInt() : Coerce(raw).ToInt();
}

void TIntegerField::SetAsInteger(int value) { SetValue(Variant(value)); }

QString TIntegerField::AsString() const
{
    return IsNull() ? QString() : IntToStr(AsInteger());
}

void TIntegerField::SetAsString(const QString& value)
{
    // Blank text means null here, not a number that fails to parse.
    if (Trim(value).isEmpty())
        Clear();
    else
        SetValue(Variant(value));
}

TLargeintField::TLargeintField(TComponent* owner) : TNumericField(owner, ftLargeint) {}

// Unlike TIntegerField::Coerce there is no range test, as the field takes the full 64 bits.
Variant TLargeintField::Coerce(const Variant& value) const
{
    if (value.IsString())
        return Variant(static_cast<long long>(StrToInt64(Trim(value.ToString()))));
    return Variant(static_cast<long long>(value.ToInt64()));
}

qint64 TLargeintField::AsLargeInt() const
{
    const Variant& raw = RawValue();
    return raw.IsEmptyOrNull() ? 0 : Coerce(raw).ToInt64();
}

QString TLargeintField::AsString() const
{
    // Formats through AsLargeInt rather than AsInteger, so 5000000000 keeps all its digits.
    return IsNull() ? QString() : IntToStr(AsLargeInt());
}

void TLargeintField::SetAsString(const QString& value)
{
    if (Trim(value).isEmpty())
        Clear();
    else
        SetValue(Variant(value));
}

// ---------------------------------------------------------------- floats

TFloatField::TFloatField(TComponent* owner) : TNumericField(owner, ftFloat) {}
TFloatField::TFloatField(TComponent* owner, TFieldType type) : TNumericField(owner, type) {}
TCurrencyField::TCurrencyField(TComponent* owner) : TFloatField(owner, ftCurrency) { SetCurrency(true); }

Variant TFloatField::Coerce(const Variant& value) const
{
    // The array test is needed because an array of doubles also reports varDouble as its base
    // type. A plain double is returned untouched; text is trimmed and parsed, and other numbers
    // are widened to double.
    if (value.BaseType() == varDouble && !value.IsArray())
        return value;
    if (value.IsString())
        return Variant(double(StrToFloat(Trim(value.ToString()))));
    return Variant(value.ToDouble());
}

double TFloatField::AsFloat() const
{
    const Variant& raw = RawValue();
    if (raw.IsEmptyOrNull())
        return 0.0;
    // Text is sent through Coerce so that it is trimmed and parsed by StrToFloat, the same route a
    // written string takes.
    return raw.IsString() ? Coerce(raw).ToDouble() : raw.ToDouble();
}

QString TFloatField::AsString() const
{
    return IsNull() ? QString() : FloatToStr(AsFloat());
}

void TFloatField::SetAsString(const QString& value)
{
    if (Trim(value).isEmpty())
        Clear();
    else
        SetValue(Variant(value));
}

QString TFloatField::GetText(bool displayText) const
{
    if (IsNull())
        return QString();
    // The money form applies to display requests without a mask. Edit requests fall through to the
    // base method, so the user edits a plain or EditFormat number.
    if (displayText && m_currency && DisplayFormat().isEmpty()) {
        // The settings' money form; an amount that rounds to zero takes the positive shape.
        const TFormatSettings& fs = FormatSettings();
        const double v = AsFloat();
        const double scale = std::pow(10.0, fs.CurrencyDecimals);
        // Works on the absolute value, so the digits carry no sign; it is passed to
        // ApplyCurrencyFormat separately. With two decimals, 1234.567 is scaled to 123456.7,
        // rounded to 123457 and divided back to 1234.57.
        const double rounded = std::round(std::fabs(v) * scale) / scale;
        QString digits = QString::number(rounded, 'f', fs.CurrencyDecimals);
        // With CurrencyDecimals at 0 there is no point to find; all the digits are then the whole
        // part and no decimal separator is added.
        const int dot = int(digits.indexOf(QLatin1Char('.')));
        QString whole = dot < 0 ? digits : digits.left(dot);
        QString frac = dot < 0 ? QString() : digits.mid(dot + 1);
        // Goes from right to left so that an insertion doesn't shift the positions still to come.
        // "1234567" gets separators at 4 and then at 1, giving 1,234,567 with a comma; "123"
        // starts at 0 and gets none.
        for (int i = int(whole.size()) - 3; i > 0; i -= 3)
            whole.insert(i, fs.ThousandSeparator);
        QString number = frac.isEmpty() ? whole : whole + fs.DecimalSeparator + frac;
        return ApplyCurrencyFormat(fs, number, v < 0 && rounded != 0);
    }
    return TNumericField::GetText(displayText);
}

// ---------------------------------------------------------------- Boolean

TBooleanField::TBooleanField(TComponent* owner) : TField(owner, ftBoolean) {}

void TBooleanField::SetDisplayValues(const QString& values)
{
    // Splits at the first semicolon, so "Yes;No" gives Yes for true and No for false, and any
    // later semicolon stays in the false word. The test comes before the assignments, leaving the
    // previous words in place when it raises.
    const int semi = int(values.indexOf(QLatin1Char(';')));
    if (semi < 0)
        throw EDatabaseError(QStringLiteral("'%1' is not a valid boolean display value").arg(values));
    m_displayValues = values;
    m_true = values.left(semi);
    m_false = values.mid(semi + 1);
}

Variant TBooleanField::Coerce(const Variant& value) const
{
    // The field's own words are compared before the letter rule, since they may begin with any
    // letter. With "Free;Taken", "free" is true and "taken" is false, the opposite of what their
    // first letters would give.
    if (value.IsString()) {
        const QString s = Trim(value.ToString());
        if (s.compare(m_true, Qt::CaseInsensitive) == 0)
            return Variant(true);
        if (s.compare(m_false, Qt::CaseInsensitive) == 0)
            return Variant(false);
        if (!s.isEmpty()) {
            const QChar c = s[0].toUpper();
            if (c == QLatin1Char('T') || c == QLatin1Char('Y') || c == QLatin1Char('S'))
                return Variant(true);
            if (c == QLatin1Char('F') || c == QLatin1Char('N'))
                return Variant(false);
        }
        // Blank text ends here too, unless one of the display words is itself empty.
        throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(s));
    }
    return Variant(value.ToBool());
}

bool TBooleanField::AsBoolean() const
{
    const Variant& raw = RawValue();
    return raw.IsEmptyOrNull() ? false : Coerce(raw).ToBool();
}

QString TBooleanField::AsString() const
{
    // Returns the display words and not fixed True and False texts; Coerce accepts the same words,
    // so the text can be written back.
    return IsNull() ? QString() : (AsBoolean() ? m_true : m_false);
}

void TBooleanField::SetAsString(const QString& value)
{
    if (Trim(value).isEmpty())
        Clear();
    else
        SetValue(Variant(value));
}

// ---------------------------------------------------------------- dates

TDateTimeField::TDateTimeField(TComponent* owner) : TField(owner, ftDateTime) {}
TDateTimeField::TDateTimeField(TComponent* owner, TFieldType type) : TField(owner, type) {}
TDateField::TDateField(TComponent* owner) : TDateTimeField(owner, ftDate) {}

Variant TDateTimeField::Coerce(const Variant& value) const
{
    // As with floats, the array test keeps an array of dates from passing as a single date.
    if (value.BaseType() == varDate && !value.IsArray())
        return value;
    return Variant::FromDate(value.ToDate());
}

Variant TDateField::Coerce(const Variant& value) const
{
    // A date value counts days with the time of day as the fraction, so flooring drops the time:
    // 45000.75 becomes 45000.
    return Variant::FromDate(std::floor(TDateTimeField::Coerce(value).ToDate()));
}

TDateTime TDateTimeField::AsDateTime() const
{
    const Variant& raw = RawValue();
    // Null reads as 0.0, which is also a real date value; IsNull is what tells them apart.
    return raw.IsEmptyOrNull() ? 0.0 : raw.ToDate();
}

QString TDateTimeField::defaultText(TDateTime value) const
{
    // A time field has no class of its own in this unit; the data type given to the constructor
    // selects the time-only text.
    return DataType() == ftTime ? TimeToStr(value) : DateTimeToStr(value);
}
QString TDateField::defaultText(TDateTime value) const { return DateToStr(value); }

QString TDateTimeField::AsString() const
{
    return IsNull() ? QString() : defaultText(AsDateTime());
}

void TDateTimeField::SetAsString(const QString& value)
{
    if (Trim(value).isEmpty()) {
        Clear();
        return;
    }
    TDateTime d;
    // The Try form lets the error quote the text as the user typed it, untrimmed.
    if (!TryStrToDateTime(Trim(value), d))
        throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(value));
    SetAsDateTime(d);
}

QString TDateTimeField::GetText(bool displayText) const
{
    if (IsNull())
        return QString();
    // EditFormat plays no part for dates: an edit request gets the default text, and so does a
    // display request without a mask.
    if (displayText && !DisplayFormat().isEmpty())
        return FormatDateTime(DisplayFormat(), AsDateTime());
    return defaultText(AsDateTime());
}

// ---------------------------------------------------------------- blobs

TBlobField::TBlobField(TComponent* owner) : TField(owner, ftBlob) {}
TBlobField::TBlobField(TComponent* owner, TFieldType type) : TField(owner, type) {}
TMemoField::TMemoField(TComponent* owner) : TBlobField(owner, ftMemo) {}

Variant TBlobField::Coerce(const Variant& value) const
{
    if (value.IsArray())
        return value;
    // Text becomes one byte per character as Latin-1. AsString uses the same mapping, in which
    // bytes 0 to 255 correspond to the same character codes, so bytes survive a trip through a
    // string.
    return Variant::FromBytes(value.ToString().toLatin1());
}

QByteArray TBlobField::AsBytes() const
{
    const Variant& raw = RawValue();
    if (raw.IsEmptyOrNull())
        return {};
    return raw.IsArray() ? raw.ToBytes() : raw.ToString().toLatin1();
}

void TBlobField::SetAsBytes(const QByteArray& value) { SetValue(Variant::FromBytes(value)); }

QString TBlobField::AsString() const { return QString::fromLatin1(AsBytes()); }

void TBlobField::SetAsString(const QString& value) { SetAsBytes(value.toLatin1()); }

// Grids and labels get a fixed marker; the content itself is reached through AsBytes or AsString.
QString TBlobField::GetText(bool) const { return QStringLiteral("(BLOB)"); }

Variant TMemoField::Coerce(const Variant& value) const
{
    // A memo is stored as text and its bytes are taken as UTF-8, unlike the Latin-1 of TBlobField:
    // the bytes C3 A9 become one character, not two.
    if (value.IsArray())
        return Variant(QString::fromUtf8(value.ToBytes()));
    return Variant(value.ToString());
}

QString TMemoField::AsString() const
{
    const Variant& raw = RawValue();
    if (raw.IsEmptyOrNull())
        return QString();
    // Rows may still hold the bytes the provider delivered, so they are decoded on reading by the
    // same UTF-8 rule as in Coerce.
    return raw.IsArray() ? QString::fromUtf8(raw.ToBytes()) : raw.ToString();
}

// Hands over text instead of Latin-1 bytes as the base class does, so characters outside Latin-1
// are kept.
void TMemoField::SetAsString(const QString& value) { SetValue(Variant(value)); }

QString TMemoField::GetText(bool) const { return QStringLiteral("(MEMO)"); }
