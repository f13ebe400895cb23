// Datasets with the movement query's shape: 100,000 posting lines of 14 columns plus two
// calculated fields. Each benchmark has its floor (the same name ending in _Floor): the same
// work done bare on the same values held as QVariant rows in a std::vector, as a program
// without the data layer would keep them. Run: bench_data [--benchmark_filter=...]
#include "data/TClientDataSet.h"
#include "data/TDataSet.h"
#include "data/TField.h"
#include "data/TStringField.h"

#include "common/FloorMain.h"

#include <QCoreApplication>
#include <QVariant>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

#include <benchmark/benchmark.h>

namespace {
// Shared by the datasets, the bare rows and the items-per-second counts, so a figure and its floor
// cover the same number of rows.
constexpr int kRows = 100000;

// Rows supplied through the open hook, as a query or the server's client dataset does.
class BenchDataSet : public TDataSet {
public:
    // The row count must not exceed kRows, because InternalOpen indexes the made rows without a
    // check.
    explicit BenchDataSet(int rows) : TDataSet(nullptr), m_rows(rows) {}

    // Built on the first call and kept for the whole program. A benchmark that times opening must
    // call this before its loop, or the first open would also pay for making the rows.
    static const std::vector<std::vector<Variant>>& madeRows()
    {
        static const std::vector<std::vector<Variant>> made = [] {
            std::vector<std::vector<Variant>> out;
            out.reserve(kRows);
            const QString cuentas[] = {QStringLiteral("510506"), QStringLiteral("237005"), QStringLiteral("250505")};
            const QString tipos[] = {QStringLiteral("N"), QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("S")};
            const QString obs = QStringLiteral("Causacion de nomina");
            for (int i = 0; i < kRows; ++i) {
                // Values depend on i alone, so each run sees the same data. Row 7, for example,
                // has day 46007, concept 7, account "237005", type "S", a null NIT_TERC (7 is a
                // multiple of 7), amount 1007 and nature "D". The amount differs in every row,
                // which is what lets BM_LocateLast aim at exactly one. bareRows repeats these
                // formulas, so a change here has to be made there too.
                out.push_back({Variant(qint16(1)), Variant::FromDate(46000 + i % 30), Variant(i % 500), Variant("01"),
                               Variant("40"), Variant(cuentas[i % 3]), Variant("100"), Variant("01"),
                               Variant(tipos[i % 4]), Variant("D"),
                               i % 7 == 0 ? Variant::Null() : Variant(QString::number(800000000 + i % 1000)),
                               Variant(1000.0 + i), Variant(i % 2 ? "D" : "C"), Variant(obs)});
            }
            return out;
        }();
        return made;
    }

protected:
    void InternalOpen(TFieldDefs& defs, RecordStore& rows) override
    {
        // Definitions are cleared first so that opening again does not add the columns a second
        // time. Their order must match the order of the values in madeRows, since a row is
        // appended as a plain list without names.
        defs.Clear();
        defs.Add(QStringLiteral("COD_EMPR"), ftSmallint);
        defs.Add(QStringLiteral("FEC_PROC"), ftDateTime);
        defs.Add(QStringLiteral("COD_CONC"), ftInteger);
        defs.Add(QStringLiteral("TIP_REGI"), ftFixedChar, 2);
        defs.Add(QStringLiteral("CLA_CONT"), ftFixedChar, 2);
        defs.Add(QStringLiteral("COD_CUEN"), ftFixedChar, 16);
        defs.Add(QStringLiteral("COD_CCOS"), ftFixedChar, 16);
        defs.Add(QStringLiteral("COD_UNEG"), ftFixedChar, 4);
        defs.Add(QStringLiteral("TIP_CONT"), ftFixedChar, 1);
        defs.Add(QStringLiteral("TIP_MANO"), ftFixedChar, 1);
        defs.Add(QStringLiteral("NIT_TERC"), ftFixedChar, 17);
        defs.Add(QStringLiteral("VAL_TRAN"), ftFloat);
        defs.Add(QStringLiteral("NAT_TRAN"), ftFixedChar, 1);
        defs.Add(QStringLiteral("OBS_ERVA"), ftString, 255);
        // Comes after the last Add, because the store is given the number of columns defined.
        rows.Reset(defs.Count());
        rows.Reserve(m_rows);
        // The rows were made once, before any timing: opening copies them in, as a source hands
        // its rows over, and makes none.
        const auto& made = madeRows();
        for (int i = 0; i < m_rows; ++i)
            rows.AppendRow(made[size_t(i)]);
    }

private:
    int m_rows;
};

// A dataset of kRows rows, with persistent fields when withCalc is true; otherwise nombre and
// cuenta stay null. The calculation handler captures this, so the object must stay where it was
// built for as long as the dataset can call it.
struct Movement {
    BenchDataSet ds{kRows};
    TStringField* nombre = nullptr;
    TStringField* cuenta = nullptr;

    explicit Movement(bool withCalc)
    {
        if (!withCalc)
            return;
        // Persistent fields: the data fields the handler reads and two calculated ones.
        const char* data[] = {"COD_EMPR", "COD_CONC", "COD_CUEN", "NIT_TERC", "VAL_TRAN"};
        for (const char* name : data) {
            auto* f = new TStringField(nullptr);
            f->SetFieldName(QString::fromLatin1(name));
            f->SetDataSet(&ds);
            owned.emplace_back(f);
        }
        // Index 2 is COD_CUEN in the data list above; reordering that list would make the handler
        // read another column.
        cuenta = static_cast<TStringField*>(owned[2].get());
        nombre = new TStringField(nullptr);
        nombre->SetFieldName(QStringLiteral("DtfNmbCuenta"));
        // Marks the field as calculated: its value comes from OnCalcFields and no column of
        // InternalOpen bears its name.
        nombre->SetFieldKind(fkCalculated);
        nombre->SetSize(80);
        nombre->SetDataSet(&ds);
        owned.emplace_back(nombre);
        // Runs for the current record, so cuenta gives that row's account: "510506" becomes
        // "Cuenta 510506".
        ds.OnCalcFields = [this](TDataSet*) { nombre->SetAsString(QStringLiteral("Cuenta ") + cuenta->AsString()); };
    }
    // Declared after ds, so it is destroyed first and the fields go while the dataset they are
    // attached to still exists.
    std::vector<std::unique_ptr<TField>> owned;
};

// Times a whole life of the dataset: construction, opening with the copy of 100,000 rows, and
// destruction at the end of each pass. The call before the loop keeps the making of the rows out
// of the first pass.
void BM_Open(benchmark::State& state)
{
    BenchDataSet::madeRows();
    for (auto _ : state) {
        BenchDataSet ds(kRows);
        ds.Open();
        benchmark::DoNotOptimize(ds.RecordCount());
    }
}
// FloorReporter pairs by function name: BM_Open_Floor loses its suffix and gives the key BM_Open.
// Renaming one of the two without the other leaves the figure without a floor.
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

// Opening is left out of the timing. Both fields are looked up by name on every row, so the figure
// includes 200,000 look-ups per pass, while its floor finds the columns once.
void BM_WalkReadingFields(benchmark::State& state)
{
    BenchDataSet ds(kRows);
    ds.Open();
    for (auto _ : state) {
        double sum = 0;
        int chars = 0;
        // Each pass leaves the dataset at its end, so without this the second pass would read no
        // rows.
        ds.First();
        while (!ds.Eof()) {
            sum += ds.FieldByName(QStringLiteral("VAL_TRAN"))->AsFloat();
            chars += int(ds.FieldByName(QStringLiteral("COD_CUEN"))->AsString().size());
            ds.Next();
        }
        // The sum and the character count are handed to the library so the compiler cannot drop
        // the reads as unused.
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
    }
    // One iteration walks all the rows, so the rate reported is rows per second.
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_WalkReadingFields)->Unit(benchmark::kMillisecond);

// Reads only the calculated field, through the pointer kept in Movement, so there is no look-up by
// name in the loop. The fixture must be made with true, or nombre would be null.
void BM_WalkComputingCalculatedFields(benchmark::State& state)
{
    Movement m(true);
    m.ds.Open();
    for (auto _ : state) {
        int chars = 0;
        m.ds.First();
        while (!m.ds.Eof()) {
            chars += int(m.nombre->AsString().size());
            m.ds.Next();
        }
        benchmark::DoNotOptimize(chars);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_WalkComputingCalculatedFields)->Unit(benchmark::kMillisecond);

// The filter text is set once, outside the loop; what is timed is switching it on, counting the
// records and switching it off. Switching off is part of the figure because the next pass has to
// start from the unfiltered set.
void BM_Filter(benchmark::State& state)
{
    BenchDataSet ds(kRows);
    ds.Open();
    ds.SetFilter(QStringLiteral("TIP_CONT = 'N' and VAL_TRAN > 50000"));
    for (auto _ : state) {
        ds.SetFiltered(true);
        benchmark::DoNotOptimize(ds.RecordCount());
        ds.SetFiltered(false);
    }
}
BENCHMARK(BM_Filter)->Unit(benchmark::kMillisecond);

// The value sought is 1000 + 99999 = 100999, which only the last row holds, so a search from the
// start has to pass all the others. First puts the cursor back, so each pass begins from the same
// place.
void BM_LocateLast(benchmark::State& state)
{
    BenchDataSet ds(kRows);
    ds.Open();
    for (auto _ : state) {
        ds.First();
        benchmark::DoNotOptimize(ds.Locate(QStringLiteral("VAL_TRAN"), Variant(1000.0 + kRows - 1)));
    }
}
BENCHMARK(BM_LocateLast)->Unit(benchmark::kMillisecond);

// Times saving a client dataset to text and loading that text into a new one. Filling the source
// and copying it happen before the loop.
void BM_PacketRoundTrip10k(benchmark::State& state)
{
    BenchDataSet source(10000);
    source.Open();
    TClientDataSet cds(nullptr);
    // Copy through the hook's rows into a client dataset once, then time save and load.
    cds.FieldDefs() = source.FieldDefs();
    // The definitions must be in place first, since the dataset is created from them.
    cds.CreateDataSet();
    source.First();
    while (!source.Eof()) {
        // Append and Post bracket each row. Fields are matched by position, which works because
        // both datasets have the same definitions in the same order.
        cds.Append();
        for (int i = 0; i < source.FieldCount(); ++i)
            cds.Fields()[i]->SetValue(source.Fields()[i]->Value());
        cds.Post();
        source.Next();
    }
    for (auto _ : state) {
        const QString xml = cds.SaveToString();
        // A new dataset for each pass, so no load finds rows left by the one before; its
        // construction and destruction are timed as well.
        TClientDataSet back(nullptr);
        back.LoadFromString(xml);
        benchmark::DoNotOptimize(back.RecordCount());
    }
}
BENCHMARK(BM_PacketRoundTrip10k)->Unit(benchmark::kMillisecond);
// The floors' rows: the same values as BenchDataSet's, as QVariant (a date as its day number).
using BareRows = std::vector<std::vector<QVariant>>;
// The order is that of the values in bareRows and of the types table in the packet floor; column
// turns a name into a position in all three.
const QStringList kBareColumns = {"COD_EMPR", "FEC_PROC", "COD_CONC", "TIP_REGI", "CLA_CONT", "COD_CUEN", "COD_CCOS",
                                  "COD_UNEG", "TIP_CONT", "TIP_MANO", "NIT_TERC", "VAL_TRAN", "NAT_TRAN", "OBS_ERVA"};

// Made once on first use, like madeRows. The floors call it before their loops, so making the rows
// is not timed.
const BareRows& bareRows()
{
    static const BareRows made = [] {
        BareRows out;
        out.reserve(kRows);
        const QString cuentas[] = {QStringLiteral("510506"), QStringLiteral("237005"), QStringLiteral("250505")};
        const QString tipos[] = {QStringLiteral("N"), QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("S")};
        const QString obs = QStringLiteral("Causacion de nomina");
        for (int i = 0; i < kRows; ++i) {
            // The same formulas as madeRows, with an invalid QVariant where that has a null, so
            // both sides hold equal values row by row.
            out.push_back({QVariant(1), QVariant(double(46000 + i % 30)), QVariant(i % 500), QVariant(QStringLiteral("01")),
                           QVariant(QStringLiteral("40")), QVariant(cuentas[i % 3]), QVariant(QStringLiteral("100")),
                           QVariant(QStringLiteral("01")), QVariant(tipos[i % 4]), QVariant(QStringLiteral("D")),
                           i % 7 == 0 ? QVariant() : QVariant(QString::number(800000000 + i % 1000)),
                           QVariant(1000.0 + i), QVariant(i % 2 ? QStringLiteral("D") : QStringLiteral("C")),
                           QVariant(obs)});
        }
        return out;
    }();
    return made;
}

// The name must be in kBareColumns: for another, indexOf gives -1, and the callers use the result
// as an index without a check.
int column(const char* name)
{
    return int(kBareColumns.indexOf(QString::fromLatin1(name)));
}

// Bare: the rows copied into a vector of their own.
void BM_Open_Floor(benchmark::State& state)
{
    // Copying a row allocates its vector, but the QStrings inside are implicitly shared, so their
    // characters are not duplicated. Freeing the copy at the end of each pass is timed, as the
    // dataset's destruction is in BM_Open.
    const BareRows& made = bareRows();
    for (auto _ : state) {
        BareRows rows;
        rows.reserve(made.size());
        for (const auto& row : made)
            rows.push_back(row);
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(BM_Open_Floor)->Unit(benchmark::kMillisecond);

// Bare: a loop over the rows reading the two values, the columns found by name once.
void BM_WalkReadingFields_Floor(benchmark::State& state)
{
    const BareRows& rows = bareRows();
    // Found before the loop, so the timed part indexes straight into each row.
    const int val = column("VAL_TRAN"), cuen = column("COD_CUEN");
    for (auto _ : state) {
        double sum = 0;
        int chars = 0;
        for (const auto& row : rows) {
            sum += row[size_t(val)].toDouble();
            chars += int(row[size_t(cuen)].toString().size());
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_WalkReadingFields_Floor)->Unit(benchmark::kMillisecond);

// Bare: the calculated text made in the loop for each row.
void BM_WalkComputingCalculatedFields_Floor(benchmark::State& state)
{
    const BareRows& rows = bareRows();
    // Only the source column is needed, as the text is built and measured without being stored in
    // the row.
    const int cuen = column("COD_CUEN");
    for (auto _ : state) {
        int chars = 0;
        for (const auto& row : rows)
            chars += int((QStringLiteral("Cuenta ") + row[size_t(cuen)].toString()).size());
        benchmark::DoNotOptimize(chars);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_WalkComputingCalculatedFields_Floor)->Unit(benchmark::kMillisecond);

// Bare: the condition written in C++, the matching rows counted.
void BM_Filter_Floor(benchmark::State& state)
{
    const BareRows& rows = bareRows();
    const int tip = column("TIP_CONT"), val = column("VAL_TRAN");
    for (auto _ : state) {
        // TIP_CONT is "N" when i is a multiple of 4, and 1000 + i passes 50000 from i = 49001, so
        // the matches run from row 49004 to row 99996: 12,749 rows. The strict comparison leaves
        // out row 49000, whose amount is exactly 50000.
        const auto n = std::count_if(rows.begin(), rows.end(), [&](const std::vector<QVariant>& row) {
            return row[size_t(tip)].toString() == QLatin1String("N") && row[size_t(val)].toDouble() > 50000;
        });
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_Filter_Floor)->Unit(benchmark::kMillisecond);

// Bare: a linear search from the first row, as Locate makes.
void BM_LocateLast_Floor(benchmark::State& state)
{
    const BareRows& rows = bareRows();
    const int val = column("VAL_TRAN");
    // Comparing doubles for equality is exact here, because the amounts are whole numbers far
    // below the point where a double loses units.
    const double wanted = 1000.0 + kRows - 1;
    for (auto _ : state) {
        const auto it = std::find_if(rows.begin(), rows.end(),
                                     [&](const std::vector<QVariant>& row) { return row[size_t(val)].toDouble() == wanted; });
        benchmark::DoNotOptimize(it != rows.end());
    }
}
BENCHMARK(BM_LocateLast_Floor)->Unit(benchmark::kMillisecond);

// Bare: the same 10,000 rows written as the same XML (fields, then one ROW element per row
// with a value attribute per non-null column) with QXmlStreamWriter, and read back with
// QXmlStreamReader into QVariant rows, numbers converted by column.
void BM_PacketRoundTrip10k_Floor(benchmark::State& state)
{
    const BareRows& made = bareRows();
    // One entry per column, in the order of kBareColumns. The text goes into the fieldtype
    // attribute, and its first letter later decides how a value is read back.
    const char* types[] = {"i2", "dateTime", "i4", "string", "string", "string", "string",
                           "string", "string", "string", "string", "r8", "string", "string"};
    const int columns = int(kBareColumns.size());
    for (auto _ : state) {
        QString xml;
        {
            // The writer lives in its own block, so it is finished with the string before the
            // reader opens it.
            QXmlStreamWriter w(&xml);
            w.writeStartDocument(QStringLiteral("1.0"), true);
            w.writeStartElement(QStringLiteral("DATAPACKET"));
            w.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
            w.writeStartElement(QStringLiteral("METADATA"));
            w.writeStartElement(QStringLiteral("FIELDS"));
            for (int c = 0; c < columns; ++c) {
                w.writeEmptyElement(QStringLiteral("FIELD"));
                w.writeAttribute(QStringLiteral("attrname"), kBareColumns[c]);
                w.writeAttribute(QStringLiteral("fieldtype"), QLatin1String(types[c]));
            }
            // Closes FIELDS, and the next end closes METADATA. The FIELD, PARAMS and ROW elements
            // are written as empty ones, so they need no end of their own.
            w.writeEndElement();
            w.writeEmptyElement(QStringLiteral("PARAMS"));
            w.writeEndElement();
            w.writeStartElement(QStringLiteral("ROWDATA"));
            for (int r = 0; r < 10000; ++r) {
                // Null values get no attribute: NIT_TERC is missing from rows 0, 7, 14 and so on,
                // 1,429 of the 10,000.
                const auto& row = made[size_t(r)];
                w.writeEmptyElement(QStringLiteral("ROW"));
                w.writeAttribute(QStringLiteral("RowState"), QStringLiteral("4"));
                for (int c = 0; c < columns; ++c)
                    if (!row[size_t(c)].isNull())
                        w.writeAttribute(kBareColumns[c], row[size_t(c)].toString());
            }
            // Also closes the elements still open, ROWDATA and DATAPACKET.
            w.writeEndDocument();
        }
        BareRows back;
        QXmlStreamReader r(xml);
        while (!r.atEnd()) {
            // The FIELD elements, end tags and other tokens are passed over; readNext has already
            // moved on, so continuing cannot loop on the same token.
            if (r.readNext() != QXmlStreamReader::StartElement || r.name() != QLatin1String("ROW"))
                continue;
            const QXmlStreamAttributes attributes = r.attributes();
            // Starts as invalid QVariants, so a column without an attribute comes back null, as it
            // was before writing.
            std::vector<QVariant> row(static_cast<size_t>(columns));
            for (int c = 0; c < columns; ++c) {
                if (!attributes.hasAttribute(kBareColumns[c]))
                    continue;
                const QString text = attributes.value(kBareColumns[c]).toString();
                // Only "string" begins with an s. The others, dates included, become doubles: a
                // COD_CONC of 7 is written as "7" and read back as 7.0.
                row[size_t(c)] = types[c][0] == 's' ? QVariant(text) : QVariant(text.toDouble());
            }
            back.push_back(std::move(row));
        }
        benchmark::DoNotOptimize(back.size());
    }
}
BENCHMARK(BM_PacketRoundTrip10k_Floor)->Unit(benchmark::kMillisecond);

}  // namespace

// The Qt application is created before the benchmarks run and outlives them, and the result of the
// run becomes the program's exit code.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return RunBenchmarksWithFloors(argc, argv);
}
