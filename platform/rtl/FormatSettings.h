#pragma once
// The process-wide format settings that the host and the module share.
#include <QChar>
#include <QString>
#include <array>

struct TFormatSettings {
    QChar DateSeparator = QLatin1Char('/');
    QChar TimeSeparator = QLatin1Char(':');
    QChar DecimalSeparator = QLatin1Char('.');
    QChar ThousandSeparator = QLatin1Char(',');
    QChar ListSeparator = QLatin1Char(',');
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString LongDateFormat = QStringLiteral("dddd, d' de 'mmmm' de 'yyyy");
    QString ShortTimeFormat = QStringLiteral("hh:nn");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QString TimeAMString = QStringLiteral("a.m.");
    QString TimePMString = QStringLiteral("p.m.");
    QString CurrencyString = QStringLiteral("$");
    int CurrencyFormat = 0;   // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
    int NegCurrFormat = 1;    // the platform's 16 negative currency forms
    int CurrencyDecimals = 2;
    int TwoDigitYearCenturyWindow = 50;
    std::array<QString, 12> ShortMonthNames;
    std::array<QString, 12> LongMonthNames;
    std::array<QString, 7> ShortDayNames;  // Sunday first, as the platform numbers days
    std::array<QString, 7> LongDayNames;

    TFormatSettings();
    // The settings of the given locale ("es_CO", "en_US"; empty for the system's), in the
    // platform's mask letters. The C/POSIX locale keeps the defaults above; a name no locale
    // answers to raises EConvertError "'%s' is not a valid locale name".
    static TFormatSettings FromLocale(const QString& localeName = QString());
};

// The one instance of the process.
TFormatSettings& FormatSettings();

// An amount already written as digits (number, without sign) in the settings' money form:
// CurrencyFormat's shape for a positive amount, NegCurrFormat's for a negative one.
QString ApplyCurrencyFormat(const TFormatSettings& settings, const QString& number, bool negative);
