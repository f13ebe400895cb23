// The six reports through the chooser on demo data: what the prepared pages and the exported
// PDF show, checked against sums the database computes on its own.
#include "ReportFixture.h"

#include <QRegularExpression>

using nmreport::ReportFixture;
using nmreport::ReportRun;

namespace {

// Written without the keyword so that the same condition serves the report's selection and the
// checking SQL. If the two differed, the sums would be compared over different lines.
const QString kWhere = QStringLiteral("COD_EMPR = 1");

// The demo lines of company 1 plus lines that only the rules decide: natures other than "D"
// and "C", a concept whose totals are not above zero, lines equal in all fourteen columns, and
// lines without cost centre or counterparty.
class SixReports : public ReportFixture {
protected:
    // The fixture calls this right after creating the database and before any module or connection
    // exists, so the reports see these rows like the demo ones. Six lines are added, five of type
    // "N" and one of type "S".
    void prepareData() override
    {
        // A column name passed for %1, %2 or %4 keeps the copied line's value, while a literal
        // replaces it. %3 appears twice, as the new line's type and as the filter for the line to
        // copy. LIMIT 1 makes each call add one line at most.
        const QString copy = QStringLiteral(
            "INSERT INTO NM_SAPMC (COD_EMPR, FEC_PROC, COD_CONC, TIP_REGI, CLA_CONT, COD_CUEN, COD_CCOS, COD_UNEG, TIP_CONT,"
            " TIP_MANO, NIT_TERC, VAL_TRAN, NAT_TRAN, OBS_ERVA) SELECT COD_EMPR, FEC_PROC, %1, TIP_REGI, CLA_CONT, COD_CUEN, %2,"
            " COD_UNEG, '%3', TIP_MANO, %4, %5, '%6', 'ajuste de prueba' FROM NM_SAPMC WHERE COD_EMPR = 1 AND TIP_CONT = '%3' LIMIT 1");
        // Nature "X" on payroll and social-security lines.
        servertest::exec(config, copy.arg("COD_CONC", "COD_CCOS", "N", "NIT_TERC", "777.25", "X"));
        // The only "S" line with a nature other than "D" or "C"; the entity report's test counts
        // on there being exactly one.
        servertest::exec(config, copy.arg("COD_CONC", "COD_CCOS", "S", "NIT_TERC", "333.5", "X"));
        // Concept 990: a negative debit and no credit; its totals print empty.
        servertest::exec(config, copy.arg("990", "COD_CCOS", "N", "NIT_TERC", "-1500", "D"));
        // Two equal lines of concept 991: one grouped line.
        servertest::exec(config, copy.arg("991", "COD_CCOS", "N", "NIT_TERC", "100000.126", "C"));
        servertest::exec(config, copy.arg("991", "COD_CCOS", "N", "NIT_TERC", "100000.126", "C"));
        // Without cost centre and counterparty.
        servertest::exec(config, copy.arg("COD_CONC", "NULL", "N", "NULL", "12.5", "C"));
    }

    // Joining the pages lets a test follow groups across page breaks, in the order in which they
    // print.
    static QString joined(const ReportRun& run) { return run.pages.join(QLatin1Char('\n')); }
    static QStringList linesOf(const ReportRun& run) { return joined(run).split(QLatin1Char('\n')); }

    // Takes whatever may follow FROM: a table with its condition, or the bracketed subquery from
    // grouped().
    int sqlCount(const QString& from) const
    {
        return servertest::count(config, QStringLiteral("SELECT COUNT(*) FROM ") + from);
    }

    // Debit and credit sums by a key in the key's order; debitOrOther: every nature that is not
    // "D" is a credit; otherwise only "C" is.
    std::vector<Group> byKey(const QString& key, const QString& from, bool debitOrOther) const
    {
        // The flag decides where nature "X" goes. With true, the 777.25 line adds to the credit
        // sum; with false, it adds to neither sum.
        const QString credit = debitOrOther ? QStringLiteral("NAT_TRAN <> 'D'") : QStringLiteral("NAT_TRAN = 'C'");
        // The columns must stay in the order key, debit, credit, because sqlGroups reads them by
        // position. Grouping and sorting use the raw column, so in SQLite the NULL group comes
        // first, and COALESCE then gives it an empty key. The tests compare these rows with the
        // printed groups one by one.
        return sqlGroups(QStringLiteral("SELECT COALESCE(CAST(%1 AS TEXT), ''), SUM(CASE WHEN NAT_TRAN = 'D' THEN VAL_TRAN ELSE 0 END),"
                                        " SUM(CASE WHEN %2 THEN VAL_TRAN ELSE 0 END) FROM %3 GROUP BY %1 ORDER BY %1")
                             .arg(key, credit, from));
    }

    static QString grouped(const QString& type)
    {
        // The brackets let callers put the text after FROM and append a further WHERE. DISTINCT
        // covers all fourteen columns, so only lines that are equal in every one of them merge.
        return QStringLiteral("(SELECT DISTINCT COD_EMPR, FEC_PROC, COD_CONC, TIP_REGI, CLA_CONT, COD_CUEN, COD_CCOS, COD_UNEG,"
                              " TIP_CONT, TIP_MANO, NIT_TERC, VAL_TRAN, NAT_TRAN, OBS_ERVA FROM NM_SAPMC WHERE COD_EMPR = 1"
                              " AND TIP_CONT = '%1')").arg(type);
    }

    // The lines that start with a label, in order.
    static QStringList starting(const QStringList& lines, const QString& label)
    {
        // The match is case-sensitive, so "TOTAL" does not pick up lines such as "Total por
        // Concepto:".
        QStringList out;
        for (const QString& l : lines)
            if (l.startsWith(label))
                out << l;
        return out;
    }

    // What every run of every report shares: title and headings on every page, the footer's
    // program and user, the count line, and the movement dataset put back.
    void expectFrame(const ReportRun& run, const QString& title, const QStringList& headings, int count)
    {
        // A failed ASSERT leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(run.previewed);
        EXPECT_TRUE(run.errors.isEmpty()) << qPrintable(run.errors.join(QLatin1Char('|')));
        ASSERT_FALSE(run.pages.isEmpty());
        for (int p = 0; p < run.pages.size(); ++p) {
            const QString& page = run.pages[p];
            EXPECT_TRUE(page.contains(QStringLiteral("Industrias Andinas S.A."))) << p;
            EXPECT_TRUE(page.contains(QStringLiteral("Nómina - Reporte imputación contable SAP"))) << p;
            // The newlines on both sides require the title to fill a line, so a longer title
            // containing it does not pass.
            EXPECT_TRUE(page.contains(QStringLiteral("\n") + title + QStringLiteral("\n"))) << p;
            EXPECT_TRUE(page.contains(headings.join(QLatin1Char(' ')))) << p << qPrintable(page.left(600));
            EXPECT_TRUE(page.contains(QStringLiteral("Página: %1").arg(p + 1))) << p;
            EXPECT_TRUE(page.endsWith(QStringLiteral("VelmoR: VNmZalpo Usuario: DEMO Velmor by Quenvar Halvorix"))) << p;
        }
        // Only the last page carries the count. The newline after the number keeps an expected 16
        // from matching a printed 160.
        EXPECT_TRUE(run.pages.last().contains(QStringLiteral("Número de Registros de Detalle: %1\n").arg(count)))
            << qPrintable(run.pages.last().right(400));
        // gStSqlMovto was taken in SetUp before select() added its WHERE, so equality means that
        // the chooser removed the condition again.
        EXPECT_FALSE(movto().Active());
        EXPECT_EQ(movto().CommandText(), gStSqlMovto);
        // Without pdftotext the text is empty and these checks are skipped, not failed. Program
        // and user are looked for separately here, since the tool spaces the text by its layout on
        // the page.
        if (havePdfToText()) {
            EXPECT_TRUE(run.pdfText.contains(title));
            EXPECT_TRUE(run.pdfText.contains(QStringLiteral("Número de Registros de Detalle: %1").arg(count)));
            EXPECT_TRUE(run.pdfText.contains(QStringLiteral("VelmoR: VNmZalpo")));
            EXPECT_TRUE(run.pdfText.contains(QStringLiteral("Usuario: DEMO")));
        }
    }

    void expectInPdf(const ReportRun& run, const QStringList& texts)
    {
        if (!havePdfToText())
            return;
        for (const QString& t : texts)
            EXPECT_TRUE(run.pdfText.contains(t)) << qPrintable(t);
    }
};

} // namespace

// Grouping by COD_EMPR under a filter on one company gives a single row, which serves as the grand
// total to compare with.
TEST_F(SixReports, RelationByAccount)
{
    select(QStringLiteral("WHERE ") + kWhere);
    const ReportRun run = choose(0);
    const int n = sqlCount(QStringLiteral("NM_SAPMC WHERE ") + kWhere);
    expectFrame(run, QStringLiteral("Reporte Relación por Cuenta"),
                {"Ctro. Costo", "Cuenta", "Descripción", "Débito", "Crédito", "Concepto"}, n);
    const auto total = byKey(QStringLiteral("COD_EMPR"), QStringLiteral("NM_SAPMC WHERE ") + kWhere, true);
    ASSERT_EQ(total.size(), 1u);
    const QString totals = mask(total[0].debit) + QLatin1Char(' ') + mask(total[0].credit);
    // Comparing the whole list also proves that the total prints once over all pages.
    EXPECT_EQ(starting(linesOf(run), QStringLiteral("TOTAL")), QStringList{QStringLiteral("TOTAL ") + totals});
    // Nature "X" prints as a credit, with the debit column empty.
    EXPECT_TRUE(joined(run).contains(QStringLiteral(" $ 777.25\n"))) << "credit column only";
    expectInPdf(run, {mask(total[0].debit), mask(total[0].credit)});
}

TEST_F(SixReports, ByCostCentreInTheDatasetsOrder)
{
    select(QStringLiteral("WHERE ") + kWhere);
    const ReportRun run = choose(1);
    expectFrame(run, QStringLiteral("Reporte por Centro de Costo"),
                {"Cuenta", "Descripción", "Débito", "Crédito", "Nit Tercero", "Concepto"},
                sqlCount(QStringLiteral("NM_SAPMC WHERE ") + kWhere));
    const auto groups = byKey(QStringLiteral("COD_CCOS"), QStringLiteral("NM_SAPMC WHERE ") + kWhere, true);
    const QStringList lines = linesOf(run);
    const QStringList headers = starting(lines, QStringLiteral("CTRO. DE COSTO :"));
    const QStringList subtotals = starting(lines, QStringLiteral("Subtotal"));
    // The sizes must agree before the loop indexes by group. They also show that the lines arrive
    // sorted by cost centre, because an unsorted dataset would open the same group more than once.
    ASSERT_EQ(headers.size(), int(groups.size()));
    ASSERT_EQ(subtotals.size(), int(groups.size()));
    Extended debit = 0, credit = 0;
    for (size_t i = 0; i < groups.size(); ++i) {
        // For the lines without a cost centre the key is empty, and trimming drops the blank that
        // would follow the colon.
        EXPECT_TRUE(headers[int(i)].startsWith((QStringLiteral("CTRO. DE COSTO : ") + groups[i].key).trimmed())) << qPrintable(headers[int(i)]);
        EXPECT_TRUE(subtotals[int(i)].endsWith(mask(groups[i].debit) + QLatin1Char(' ') + mask(groups[i].credit)))
            << qPrintable(subtotals[int(i)]);
        debit += groups[i].debit;
        credit += groups[i].credit;
    }
    // The grand total is expected to equal the sum of the database's groups, which is built up
    // independently of the printed subtotals.
    EXPECT_EQ(starting(lines, QStringLiteral("TOTAL")), QStringList{QStringLiteral("TOTAL : ") + mask(debit) + QLatin1Char(' ') + mask(credit)});
}

TEST_F(SixReports, TotalsByAccountCountOnlyDebitsAndCredits)
{
    select(QStringLiteral("WHERE ") + kWhere);
    const ReportRun run = choose(2);
    expectFrame(run, QStringLiteral("Reporte Total por Cuenta."), {"Cuenta", "Descripción", "Débito", "Crédito"},
                sqlCount(QStringLiteral("NM_SAPMC WHERE ") + kWhere));
    // With false, the "X" amounts 777.25 and 333.5 belong to neither column, although the count
    // line above still includes those two lines.
    const auto groups = byKey(QStringLiteral("COD_CUEN"), QStringLiteral("NM_SAPMC WHERE ") + kWhere, false);
    QStringList footers;
    // These footers have no label, so they are recognised by the ten-digit account at the start of
    // the line. One match per account also means that no detail lines print in this form.
    for (const QString& l : linesOf(run))
        if (QRegularExpression(QStringLiteral("^\\d{10} ")).match(l).hasMatch())
            footers << l;
    ASSERT_EQ(footers.size(), int(groups.size()));
    for (size_t i = 0; i < groups.size(); ++i) {
        EXPECT_TRUE(footers[int(i)].startsWith(groups[i].key + QLatin1Char(' '))) << qPrintable(footers[int(i)]);
        EXPECT_TRUE(footers[int(i)].endsWith(mask(groups[i].debit) + QLatin1Char(' ') + mask(groups[i].credit)))
            << qPrintable(footers[int(i)]);
    }
    EXPECT_TRUE(starting(linesOf(run), QStringLiteral("TOTAL")).isEmpty());
}

TEST_F(SixReports, ByConceptOverGroupedPayrollLines)
{
    select(QStringLiteral("WHERE ") + kWhere);
    const ReportRun run = choose(3);
    // This report reads the second movement dataset with equal lines merged, so both the count and
    // the sums come from the DISTINCT subquery. That dataset stays open after the run, while the
    // first one is closed.
    const QString from = grouped(QStringLiteral("N"));
    expectFrame(run, QStringLiteral("Reporte por Concepto"), {"Cuenta", "Descripción", "Débito", "Crédito"}, sqlCount(from));
    EXPECT_TRUE(movto2().Active());
    const auto concepts = byKey(QStringLiteral("COD_CONC"), from, false);
    const QStringList footers = starting(linesOf(run), QStringLiteral("Total por Concepto:"));
    ASSERT_EQ(footers.size(), int(concepts.size()));
    Extended debit = 0, credit = 0;
    for (size_t i = 0; i < concepts.size(); ++i) {
        const QString& f = footers[int(i)];
        const QString head = QStringLiteral("Total por Concepto: ") + concepts[i].key;
        // The line may end at the code or go on with a name. Requiring a blank after the code
        // keeps an expected 99 from matching 990.
        EXPECT_TRUE(f == head || f.startsWith(head + QLatin1Char(' '))) << qPrintable(f);
        // A side whose total is not above zero prints nothing.
        QString expected;
        if (concepts[i].debit > 0)
            expected += QLatin1Char(' ') + mask(concepts[i].debit);
        if (concepts[i].credit > 0)
            expected += QLatin1Char(' ') + mask(concepts[i].credit);
        // For concept 990 the debit is -1500 and the credit 0, so the expected text is empty and
        // endsWith accepts any line. That is why the footer of 990 gets its own check below.
        EXPECT_TRUE(f.endsWith(expected)) << qPrintable(f) << " / " << qPrintable(expected);
        // The grand total takes in each group's sums even where the footer leaves them blank, so
        // the -1500 lowers the debit total.
        debit += concepts[i].debit;
        credit += concepts[i].credit;
    }
    const QString f990 = footers.filter(QStringLiteral("Total por Concepto: 990 ")).value(0);
    EXPECT_FALSE(f990.contains(QLatin1Char('$'))) << qPrintable(f990);
    // The lines of concept 990 still show the value through the mask, and so does the total.
    EXPECT_TRUE(joined(run).contains(QStringLiteral("(1,500.00)")));
    // value(0) gives an empty string when no line matches, so a missing total fails the comparison
    // and does not index past the end.
    const QString total = starting(linesOf(run), QStringLiteral("TOTAL:")).value(0);
    EXPECT_EQ(total, QStringLiteral("TOTAL: ") + mask(debit) + QLatin1Char(' ') + mask(credit));
    // The two equal lines of concept 991 come back as one.
    EXPECT_TRUE(joined(run).contains(QStringLiteral("$ 100,000.13")));
    // Merged, the value 100000.126 rounds to 100,000.13. Counted twice it would be 200000.252,
    // which would print as 200,000.25.
    EXPECT_FALSE(joined(run).contains(QStringLiteral("$ 200,000.25")));
}

TEST_F(SixReports, ByEntityOverGroupedSocialSecurityLines)
{
    select(QStringLiteral("WHERE ") + kWhere);
    const ReportRun run = choose(4);
    const QString from = grouped(QStringLiteral("S"));
    expectFrame(run, QStringLiteral("Reporte Por Entidad."), {"Cuenta", "Descripción", "Débito", "Crédito"}, sqlCount(from));
    EXPECT_TRUE(movto2().Active());
    // The groups follow COD_CONC here as well; the code printed after "Entidad: " is that column's
    // value.
    const auto entities = byKey(QStringLiteral("COD_CONC"), from, false);
    const QStringList lines = linesOf(run);
    const QStringList headers = starting(lines, QStringLiteral("Entidad: "));
    const QStringList footers = starting(lines, QStringLiteral("Total por Concepto:"));
    ASSERT_EQ(headers.size(), int(entities.size()));
    ASSERT_EQ(footers.size(), int(entities.size()));
    Extended debit = 0, credit = 0;
    for (size_t i = 0; i < entities.size(); ++i) {
        const QString head = QStringLiteral("Entidad: ") + entities[i].key;
        EXPECT_TRUE(headers[int(i)] == head || headers[int(i)].startsWith(head + QLatin1Char(' '))) << qPrintable(headers[int(i)]);
        // The footer holds no code, only the two sums, so it is compared whole. Both sides print
        // here, where the concept report leaves out a side that is not above zero.
        EXPECT_EQ(footers[int(i)], QStringLiteral("Total por Concepto: ") + mask(entities[i].debit) + QLatin1Char(' ') + mask(entities[i].credit));
        debit += entities[i].debit;
        credit += entities[i].credit;
    }
    EXPECT_EQ(starting(lines, QStringLiteral("TOTAL:")).value(0), QStringLiteral("TOTAL: ") + mask(debit) + QLatin1Char(' ') + mask(credit));
    // Debit and credit lines show both columns, the other side as a formatted zero; the line of
    // nature "X" shows no amount (not the line before's).
    int withZero = 0;
    // Matches an account line with exactly one side at zero, such as one ending in "$ 0.00 $
    // 1,234.50" or the reverse. The nonzero amount has to begin with a digit from 1 to 9.
    for (const QString& l : lines)
        if (QRegularExpression(QStringLiteral("^\\d{10} .* (\\$ 0\\.00 \\$ [1-9][\\d,]*\\.\\d\\d|\\$ [1-9][\\d,]*\\.\\d\\d \\$ 0\\.00)$")).match(l).hasMatch())
            ++withZero;
    EXPECT_EQ(withZero, sqlCount(from + QStringLiteral(" WHERE NAT_TRAN IN ('D', 'C')")));
    EXPECT_FALSE(joined(run).contains(QStringLiteral("333.50")));
    int withoutAmounts = 0;
    // The "X" line is found by what it lacks: it starts with an account like the others but
    // contains no "$" at all.
    for (const QString& l : lines)
        if (QRegularExpression(QStringLiteral("^\\d{10} ")).match(l).hasMatch() && !l.contains(QLatin1Char('$')))
            ++withoutAmounts;
    EXPECT_EQ(withoutAmounts, sqlCount(from + QStringLiteral(" WHERE NAT_TRAN NOT IN ('D', 'C')")));
    // The comparison above would also hold with zero on both sides; the fixed 1 proves that the
    // added "X" line was really printed.
    EXPECT_EQ(withoutAmounts, 1);
}

TEST_F(SixReports, ByCounterpartyWithTheEmptyNumberAsAGroup)
{
    select(QStringLiteral("WHERE ") + kWhere);
    const ReportRun run = choose(5);
    expectFrame(run, QStringLiteral("Reporte por tercero."), {"Cuenta", "Descripción", "Débito", "Crédito", "Concepto"},
                sqlCount(QStringLiteral("NM_SAPMC WHERE ") + kWhere));
    // Here "X" counts as a credit again, and lines are not merged, so both equal lines of concept
    // 991 enter the sums.
    const auto groups = byKey(QStringLiteral("NIT_TERC"), QStringLiteral("NM_SAPMC WHERE ") + kWhere, true);
    const QStringList lines = linesOf(run);
    const QStringList headers = starting(lines, QStringLiteral("TERCERO:"));
    const QStringList subtotals = starting(lines, QStringLiteral("Subtotal"));
    ASSERT_EQ(headers.size(), int(groups.size()));
    ASSERT_EQ(subtotals.size(), int(groups.size()));
    EXPECT_EQ(groups.front().key, QString());   // the lines without a number come first
    Extended debit = 0, credit = 0;
    for (size_t i = 0; i < groups.size(); ++i) {
        // The group without a number has an empty key, so its expected header is trimmed to
        // "TERCERO:".
        EXPECT_TRUE(headers[int(i)].startsWith((QStringLiteral("TERCERO: ") + groups[i].key).trimmed())) << qPrintable(headers[int(i)]);
        EXPECT_TRUE(subtotals[int(i)].endsWith(mask(groups[i].debit) + QLatin1Char(' ') + mask(groups[i].credit)))
            << qPrintable(subtotals[int(i)]);
        debit += groups[i].debit;
        credit += groups[i].credit;
    }
    EXPECT_EQ(starting(lines, QStringLiteral("TOTAL:")).value(0), QStringLiteral("TOTAL: ") + mask(debit) + QLatin1Char(' ') + mask(credit));
    expectInPdf(run, {mask(debit), mask(credit)});
}
