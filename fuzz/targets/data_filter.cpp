// Filter expressions over a dataset with a field of each common kind.
#include "FuzzInput.h"
#include "data/TClientDataSet.h"
#include "data/TField.h"
#include "data/TFieldDefs.h"

#include <memory>

namespace {
TClientDataSet& dataSet()
{
    // Built on the first input and reused afterwards, so later runs pay only for the filtering.
    static std::unique_ptr<TClientDataSet> ds = [] {
        auto d = std::make_unique<TClientDataSet>(nullptr);
        d->FieldDefs().Add(QStringLiteral("COD_EMPR"), ftSmallint);
        d->FieldDefs().Add(QStringLiteral("NOM_EMPR"), ftString, 20);
        d->FieldDefs().Add(QStringLiteral("VAL_TRAN"), ftFloat);
        d->FieldDefs().Add(QStringLiteral("FEC_PROC"), ftDateTime);
        d->CreateDataSet();
        // Four rows with VAL_TRAN 0, 1.5, 3 and 4.5; FEC_PROC is not set in them, so a filter also
        // meets a field without a value.
        for (int i = 0; i < 4; ++i) {
            d->Append();
            d->FieldByName(QStringLiteral("COD_EMPR"))->SetAsInteger(i);
            d->FieldByName(QStringLiteral("NOM_EMPR"))->SetAsString(QStringLiteral("Empresa %1").arg(i));
            d->FieldByName(QStringLiteral("VAL_TRAN"))->SetAsFloat(i * 1.5);
            d->Post();
        }
        return d;
    }();
    return *ds;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TClientDataSet& ds = dataSet();
    fuzzinput::RefusalsOk([&] {
        // The dataset outlives the run, so the previous input's filter may still be on; it goes
        // off before the text changes.
        ds.SetFiltered(false);
        ds.SetFilter(fuzzinput::Text(data, size));
        ds.SetFiltered(true);
        // Walks the rows the filter lets through; reaching Eof is all that matters.
        for (ds.First(); !ds.Eof(); ds.Next()) {
        }
    });
    return 0;
}
