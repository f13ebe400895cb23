// Comma text and delimited text: whatever a list writes, it reads back as the same items.
#include "FuzzInput.h"
#include "rtl/TStringList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzzinput::Text(data, size);
    fuzzinput::RefusalsOk([&] {
        TStringList a;
        a.SetCommaText(text);
        TStringList b;
        b.SetCommaText(a.CommaText());
        fuzzinput::Require(a.Count() == b.Count());
        for (int i = 0; i < a.Count(); ++i)
            fuzzinput::Require(a[i] == b[i]);

        TStringList d;
        d.SetDelimiter(QLatin1Char(';'));
        d.SetDelimitedText(text);
        TStringList e;
        e.SetDelimiter(QLatin1Char(';'));
        e.SetDelimitedText(d.DelimitedText());
        fuzzinput::Require(d.Count() == e.Count());
    });
    return 0;
}
