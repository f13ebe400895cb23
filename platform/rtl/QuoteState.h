#pragma once
// Reading a mask or template text in which '...' and "..." are literal runs: fed the text one
// character at a time, it tells which characters belong to a quoted run (its marks included),
// so the reader looks for its own syntax only in the rest.
#include <QChar>

class QuoteState {
public:
    // Whether c is a quote mark or quoted text; the state moves past c.
    bool Quoting(QChar c)
    {
        if (!m_quote.isNull()) {
            if (c == m_quote)
                m_quote = QChar();
            return true;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            m_quote = c;
            return true;
        }
        return false;
    }

private:
    QChar m_quote;   // the mark that closes the open run; null outside one
};
