/*
 * Checks how a query component turns conditions and sort orders into a SELECT statement, both by
 * comparing the text it builds and by running it on the test database. The fixture puts the
 * component on the shared movto dataset and leaves that open for company 12 with no lines, so a
 * test starts from a known statement. From there conditions and orders are added, Sentencia gives
 * the text without running it, and Ejecutar or Vquery sends it to movto. Two tests take the same
 * path through the modal dialog, whose answers must be queued before it opens.
 */
#include "PackageFixture.h"

#include "data/TField.h"
#include "package/PackageErrors.h"
#include "package/TVSDBQbe.h"
#include "rtl/FormatSettings.h"
#include "vcl/TButton.h"
#include "vcl/TComboBox.h"
#include "vcl/TEdit.h"
#include "vcl/TLabel.h"

namespace {

// Ends without a line break, while SentenciaBase returns the same text with one. tail() cuts at
// this length, so the clauses expected below begin with \r\n.
const QString kBase = QStringLiteral("SELECT COD_EMPR, FEC_PROC, COD_CONC, COD_CUEN, VAL_TRAN, OBS_ERVA\r\nFROM NM_SAPMC");

class QbeTest : public PackageTest {
protected:
    void SetUp() override
    {
        PackageTest::SetUp();
        qbe = new TVSDBQbe(owner.get());
        qbe->SetName(QStringLiteral("DBQbe1"));
        qbe->SetDataset(movto);
        qbe->SetSQLUpperCase(true);
        qbe->SetFormatoFecha(QStringLiteral("dd/mm/yyyy"));
        qbe->Inicializar(false);
        // As a company change does: the dataset opens on the company with no lines.
        qbe->SetCodigoEmpresa(QStringLiteral("12"));
        // 1=0 holds for no row, so movto opens with its columns but without lines. The text starts
        // with AND because it is put behind the company condition.
        qbe->Vquery(QStringLiteral(" AND 1=0 "));
    }
    // The statement after the base statement.
    QString tail() const { return qbe->Sentencia().mid(kBase.size()); }
    // Collects COD_CONC from the first row to Eof in the order movto delivers the rows, so
    // comparing the list also checks the sort order. The cursor is left at the end.
    QList<int> conceptsRead()
    {
        QList<int> out;
        for (movto->First(); !movto->Eof(); movto->Next())
            out << movto->FieldByName(QStringLiteral("COD_CONC"))->AsInteger();
        return out;
    }
    // Created with the fixture's owner component, which frees it; the test must not delete it.
    TVSDBQbe* qbe = nullptr;
};

TEST_F(QbeTest, KeepsTheBaseStatementAndEndsInItsWhereClause)
{
    EXPECT_EQ(qbe->SentenciaBase(), kBase + QStringLiteral("\r\n"));
    EXPECT_EQ(movto->CommandText(), kBase + QStringLiteral("\r\nWHERE COD_EMPR = 12 AND 1=0 "));
    EXPECT_TRUE(movto->Active());
    EXPECT_EQ(movto->RecordCount(), 0);

    // What the report chooser appends must still make one valid statement.
    movto->Close();
    // The added line starts with AND, which is valid only because the statement ends inside its
    // WHERE clause. The 1=0 is still in the text, so the row count stays 0 and the real check is
    // that Open accepts the statement.
    movto->SQL().Add(QStringLiteral(" AND COD_CONC > 100"));
    movto->Open();
    EXPECT_EQ(movto->RecordCount(), 0);
}

// The where text holds the condition alone; the loop puts the company condition in front of it
// before comparing.
struct StatementCase {
    const char* name;
    TQbeCondicion condition;
    const char* where;
};

// Numbers are rewritten rather than copied: ' 0100 ' gives 100, '+300' gives 300 and '-007.50'
// gives -7.50. In LIKE patterns ! escapes %, _ and itself, so 50%_! becomes 50!%!_!! before the
// closing wildcard, and a quote within a text is doubled.
TEST_F(QbeTest, ConditionsBecomeSafeSql)
{
    // Dates become ranges with an open end, so that a time of day in the column cannot shift a
    // line out of its date. Greater than 31/01/2024 starts at 1 February, equal to 1/2/2024 runs
    // from 1 February up to but not including the 2nd, and a range ending on 29/02/2024 stops
    // before 1 March.
    const StatementCase cases[] = {
        {"text equal", {"COD_CUEN", TQbeOperador::Igual, "510506", ""}, "COD_CUEN = '510506'"},
        {"integer different", {"COD_CONC", TQbeOperador::Diferente, " 0100 ", ""}, "COD_CONC <> 100"},
        {"decimal greater", {"VAL_TRAN", TQbeOperador::Mayor, "-007.50", ""}, "VAL_TRAN > -7.50"},
        {"integer between", {"COD_CONC", TQbeOperador::Entre, "100", "+300"}, "COD_CONC BETWEEN 100 AND 300"},
        {"date less", {"FEC_PROC", TQbeOperador::Menor, "31/01/2024", ""}, "FEC_PROC < '2024-01-31'"},
        {"date greater", {"FEC_PROC", TQbeOperador::Mayor, "31/01/2024", ""}, "FEC_PROC >= '2024-02-01'"},
        {"date equal", {"FEC_PROC", TQbeOperador::Igual, "1/2/2024", ""},
         "(FEC_PROC >= '2024-02-01' AND FEC_PROC < '2024-02-02')"},
        {"date between", {"FEC_PROC", TQbeOperador::Entre, "31/01/2024", "29/02/2024"},
         "(FEC_PROC >= '2024-01-31' AND FEC_PROC < '2024-03-01')"},
        {"starts with wildcards", {"OBS_ERVA", TQbeOperador::ComienzaCon, "50%_!", ""},
         "OBS_ERVA LIKE '50!%!_!!%' ESCAPE '!'"},
        {"contains quote", {"OBS_ERVA", TQbeOperador::Contiene, "O'Brien", ""}, "OBS_ERVA LIKE '%O''Brien%' ESCAPE '!'"},
        {"empty text", {"OBS_ERVA", TQbeOperador::Vacio, "", ""}, "(OBS_ERVA IS NULL OR OBS_ERVA = '')"},
        {"empty number", {"COD_CONC", TQbeOperador::Vacio, "", ""}, "COD_CONC IS NULL"},
        {"lower-case name", {"cod_cuen", TQbeOperador::Igual, "1", ""}, "COD_CUEN = '1'"},
    };
    for (const StatementCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Conditions add up, joined with AND, so each case has to start from an empty list.
        qbe->LimpiarCondiciones();
        qbe->AgregarCondicion(c.condition);
        EXPECT_EQ(tail(), QStringLiteral("\r\nWHERE COD_EMPR = 12 AND ") + QString::fromUtf8(c.where));
    }
}

TEST_F(QbeTest, UpperCaseOptionCompanyAndSortOrders)
{
    // The name is stored as typed and its case is settled when the statement is built. The same
    // condition therefore comes out as Cod_Cuen with the option off and as COD_CUEN once it is on
    // again, without being added anew.
    qbe->AgregarCondicion({"Cod_Cuen", TQbeOperador::ComienzaCon, "5105", ""});
    qbe->SetSQLUpperCase(false);
    EXPECT_EQ(tail(), QStringLiteral("\r\nWHERE cod_empr = 12 AND Cod_Cuen LIKE '5105%' ESCAPE '!'"));

    qbe->SetSQLUpperCase(true);
    // The second member means descending: true writes DESC and false writes nothing. The columns
    // keep the order in which they were added.
    qbe->AgregarOrden({"VAL_TRAN", true});
    qbe->AgregarOrden({"cod_cuen", false});
    EXPECT_EQ(tail(), QStringLiteral("\r\nWHERE COD_EMPR = 12 AND COD_CUEN LIKE '5105%' ESCAPE '!'"
                                     "\r\nORDER BY VAL_TRAN DESC, COD_CUEN"));
    qbe->Ejecutar();
    EXPECT_EQ(conceptsRead(), (QList<int>{100, 200}));   // company 7's line stays out

    // Vquery puts its text at the end of the WHERE clause, before the order, and leaves no trace.
    qbe->Vquery(QStringLiteral(" AND 1=0 "));
    // The space that ends the Vquery text stays in the statement, before the line break of ORDER
    // BY.
    EXPECT_EQ(movto->CommandText(), kBase + QStringLiteral("\r\nWHERE COD_EMPR = 12 AND COD_CUEN LIKE '5105%' ESCAPE '!' AND 1=0 "
                                                           "\r\nORDER BY VAL_TRAN DESC, COD_CUEN"));
    EXPECT_EQ(movto->RecordCount(), 0);
    // The extra text serves that one opening; the next statement is built from the conditions and
    // orders alone.
    EXPECT_FALSE(qbe->Sentencia().contains(QStringLiteral("1=0")));

    // Without a company code and conditions the statement still ends in a WHERE clause.
    qbe->SetCodigoEmpresa(QString());
    qbe->LimpiarCondiciones();
    qbe->LimpiarOrdenes();
    // 1=1 is true for every row, so it restricts nothing, but it keeps a later " AND ..." valid.
    EXPECT_EQ(tail(), QStringLiteral("\r\nWHERE 1=1"));
    // Setting the code raises nothing; it is checked when the statement is built, which is why
    // only Sentencia stands in the try block. The code is written without quotes, so it has to be
    // a number.
    qbe->SetCodigoEmpresa(QStringLiteral("12 OR 1=1"));
    try {
        qbe->Sentencia();
        FAIL() << "a company code that is not a number was taken";
    } catch (const EQbeError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("El código de empresa '12 OR 1=1' no es válido"));
    }
}

TEST_F(QbeTest, SelectionsRunOnTheDatabase)
{
    struct RunCase {
        const char* name;
        TQbeCondicion condition;
        QList<int> concepts;
    };
    // Company 12 has four lines, with concepts 100 to 400. The last two cases expect no rows
    // rather than an error: the quote and the comment marker stay inside the literal and are
    // simply compared with the column.
    const RunCase cases[] = {
        // The line of 1 Feb carries a time of day and still belongs to that date.
        {"date equal", {"FEC_PROC", TQbeOperador::Igual, "01/02/2024", ""}, {200}},
        {"date between", {"FEC_PROC", TQbeOperador::Entre, "01/02/2024", "15/02/2024"}, {200, 300}},
        {"date different", {"FEC_PROC", TQbeOperador::Diferente, "01/02/2024", ""}, {100, 300, 400}},
        // An escaped '_' matches only itself: only the hostile line's text has one.
        {"wildcard stays literal", {"OBS_ERVA", TQbeOperador::Contiene, "_", ""}, {400}},
        {"percent", {"OBS_ERVA", TQbeOperador::Contiene, "50%", ""}, {200}},
        {"empty", {"OBS_ERVA", TQbeOperador::Vacio, "", ""}, {300}},
        {"hostile text", {"OBS_ERVA", TQbeOperador::Igual, "x' OR '1'='1' ; DROP TABLE NM_SAPMC; -- /*", ""}, {400}},
        {"hostile prefix", {"OBS_ERVA", TQbeOperador::ComienzaCon, "x' OR 1=1 --", ""}, {}},
        {"comment marker", {"COD_CUEN", TQbeOperador::Igual, "510506'--", ""}, {}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        qbe->LimpiarCondiciones();
        qbe->AgregarCondicion(c.condition);
        qbe->Ejecutar();
        EXPECT_EQ(conceptsRead(), c.concepts);
    }
    // The hostile values changed nothing: every line is still there.
    qbe->LimpiarCondiciones();
    qbe->Ejecutar();
    EXPECT_EQ(conceptsRead(), (QList<int>{100, 200, 300, 400}));
}

// The check happens in AgregarCondicion, before the condition is stored, so a refused value never
// reaches a statement.
TEST_F(QbeTest, RefusesValuesThatDoNotFitTheirField)
{
    struct BadCase {
        TQbeCondicion condition;
        const char* message;
    };
    // The field decides which check applies. 40000 is a well-formed integer but too large for
    // COD_EMPR, a decimal takes neither an exponent nor a thousands separator, and 31/13/2024
    // fails because 13 stands in the month's place. Entre needs both values, so a first value of 1
    // with an empty second one counts as missing.
    const BadCase cases[] = {
        {{"COD_CONC", TQbeOperador::Igual, "1 OR 1=1", ""},
         "El valor '1 OR 1=1' no es un número entero válido para el campo COD_CONC"},
        {{"COD_EMPR", TQbeOperador::Igual, "40000", ""}, "El valor '40000' está fuera del rango del campo COD_EMPR"},
        {{"VAL_TRAN", TQbeOperador::Mayor, "1e3", ""}, "El valor '1e3' no es un número válido para el campo VAL_TRAN"},
        {{"VAL_TRAN", TQbeOperador::Mayor, "1,000.5", ""}, "El valor '1,000.5' no es un número válido para el campo VAL_TRAN"},
        {{"FEC_PROC", TQbeOperador::Igual, "31/13/2024", ""},
         "El valor '31/13/2024' no es una fecha válida para el campo FEC_PROC (formato dd/mm/yyyy)"},
        {{"FEC_PROC", TQbeOperador::Igual, "2024-01-31'--", ""},
         "El valor '2024-01-31'--' no es una fecha válida para el campo FEC_PROC (formato dd/mm/yyyy)"},
        {{"COD_CONC", TQbeOperador::Contiene, "1", ""}, "La condición 'Contiene' solo se aplica a campos de texto (COD_CONC)"},
        {{"COD_CUEN", TQbeOperador::Igual, "", ""}, "Falta el valor de la condición para el campo COD_CUEN"},
        {{"COD_CONC", TQbeOperador::Entre, "1", ""}, "Falta el valor de la condición para el campo COD_CONC"},
        {{"NO_EXISTE", TQbeOperador::Igual, "1", ""}, "El campo NO_EXISTE no existe en la consulta"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            qbe->AgregarCondicion(c.condition);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const EQbeError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
        }
    }
    EXPECT_TRUE(qbe->Condiciones().empty());
}

TEST_F(QbeTest, DialogBuildsTheSelectionFromTheUsersChoices)
{
    movto->FieldByName(QStringLiteral("COD_CUEN"))->SetDisplayLabel(QStringLiteral("Cuenta"));
    movto->FieldByName(QStringLiteral("VAL_TRAN"))->SetDisplayLabel(QStringLiteral("Valor Transacción"));
    // Only queues the script. It runs when Click below opens the dialog, and Click returns once
    // BtnAceptar has closed it.
    answer([this](QWidget* w) {
        auto* campo = part<TComboBox>(w, "CmbCampo");
        ASSERT_NE(campo, nullptr);
        EXPECT_TRUE(campo->Items().contains(QStringLiteral("Cuenta")));
        EXPECT_FALSE(campo->Items().contains(QStringLiteral("COD_CUEN")));
        campo->SetItemIndex(int(campo->Items().indexOf(QStringLiteral("Cuenta"))));
        auto* cond = part<TComboBox>(w, "CmbCondicion");
        cond->SetItemIndex(int(cond->Items().indexOf(QStringLiteral("Comienza con"))));
        part<TEdit>(w, "EdtValor")->SetText(QStringLiteral("5105"));
        part<TButton>(w, "BtnAgregar")->Click();
        // The summary shows the field's display label, while the statement below uses its real
        // name.
        EXPECT_EQ(part<TLabel>(w, "LblCondiciones")->Caption(), QStringLiteral("Cuenta Comienza con 5105"));
        auto* orden = part<TComboBox>(w, "CmbCampoOrden");
        orden->SetItemIndex(int(orden->Items().indexOf(QStringLiteral("Valor Transacción"))));
        // Index 1 is the descending direction, as the DESC in the expected statement shows.
        part<TComboBox>(w, "CmbDireccion")->SetItemIndex(1);
        part<TButton>(w, "BtnAgregarOrden")->Click();
        part<TButton>(w, "BtnAceptar")->Click();
    });
    qbe->Click();
    EXPECT_TRUE(errors.empty());
    // The condition appears once: Aceptar does not add again what BtnAgregar already took.
    EXPECT_EQ(movto->CommandText(), kBase + QStringLiteral("\r\nWHERE COD_EMPR = 12 AND COD_CUEN LIKE '5105%' ESCAPE '!'"
                                                           "\r\nORDER BY VAL_TRAN DESC"));
    EXPECT_EQ(conceptsRead(), (QList<int>{100, 200}));
}

TEST_F(QbeTest, DialogRefusesABadValueWithAMessageAndCancelChangesNothing)
{
    // Still the statement from SetUp with its 1=0. Finding it unchanged afterwards shows that
    // cancelling neither runs nor rebuilds the selection.
    const QString before = movto->CommandText();
    answer([this](QWidget* w) {
        auto* campo = part<TComboBox>(w, "CmbCampo");
        campo->SetItemIndex(int(campo->Items().indexOf(QStringLiteral("COD_CONC"))));
        part<TEdit>(w, "EdtValor")->SetText(QStringLiteral("7; DELETE FROM NM_SAPMC"));
        part<TButton>(w, "BtnAgregar")->Click();
        EXPECT_EQ(part<TLabel>(w, "LblCondiciones")->Caption(), QString());
        // Aceptar with the bad value still typed is refused too, and the dialog stays.
        part<TButton>(w, "BtnAceptar")->Click();
        EXPECT_TRUE(w->isVisible());
        part<TButton>(w, "BtnCancelar")->Click();
    });
    // Two message boxes come up, one for BtnAgregar and one for BtnAceptar, and each uses up one
    // answer. They are queued after the dialog's script because the dialog opens first.
    for (int i = 0; i < 2; ++i)
        answer([](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(),
                      QStringLiteral("El valor '7; DELETE FROM NM_SAPMC' no es un número entero válido para el campo COD_CONC"));
            pressOk(w);
        });
    EXPECT_FALSE(qbe->MostrarDialogo());
    EXPECT_EQ(movto->CommandText(), before);
    EXPECT_TRUE(qbe->Condiciones().empty());
}

TEST_F(QbeTest, TypeAUsersAreOfferedTheAuditFields)
{
    movto->Close();
    // The alias gives the result a column named ACT_USUA without needing one in the table. The
    // dataset is closed first and reopened so that its fields match the new statement.
    movto->SetSQLLines({QStringLiteral("SELECT COD_EMPR, COD_CONC, COD_CUEN AS ACT_USUA FROM NM_SAPMC")});
    movto->Open();
    // Asks for the list again on each call, so it reflects the latest Inicializar.
    const auto names = [this] {
        QStringList out;
        for (TField* f : qbe->CamposSeleccionables())
            out << f->FieldName();
        return out;
    };
    qbe->Inicializar(false);
    EXPECT_EQ(names(), (QStringList{"COD_EMPR", "COD_CONC"}));
    qbe->Inicializar(true);
    EXPECT_EQ(names(), (QStringList{"COD_EMPR", "COD_CONC", "ACT_USUA"}));
}

} // namespace
