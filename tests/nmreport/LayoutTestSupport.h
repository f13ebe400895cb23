#pragma once
// The legacy layouts' tests: the suite's in-process server on a fresh demo database, the
// module's shared and report data modules, and a window named FrmNmTovex of the test's own
// with the connection and CdsTemporal, made in the module's order (the data module's datasets
// wait for the window's connection).
#include "suite/ServerTestSupport.h"

#include "data/TField.h"
#include "gnlibre/UGnLibre.h"
#include "report/DNmZalpo.h"
#include "remote/SClientDataSet.h"
#include "report/TPreparedReport.h"
#include "report/TQuickRep.h"
#include "report/UREPORQ2.h"
#include "rtl/FormatSettings.h"
#include "vcl/ClassRegistry.h"
#include "vcl/ResourceLoader.h"
#include "vcl/ResourceParser.h"
#include "vcl/TApplication.h"
#include "vcl/TDataModule.h"
#include "vcl/TForm.h"

#include <QSqlError>

#include <algorithm>
#include <map>

// The parameter window's part the layouts use.
class TTestLayoutWindow : public TComponent {
    VELMOR_CLASS(TTestLayoutWindow, TComponent)
    explicit TTestLayoutWindow(TComponent* owner) : TComponent(owner) {}
    SDCOMConnection* connection() const { return static_cast<SDCOMConnection*>(FindComponent(QStringLiteral("DCOMCnction"))); }
    SClientDataSet* temporal() const { return static_cast<SClientDataSet*>(FindComponent(QStringLiteral("CdsTemporal"))); }
};

namespace layouttest {

inline const char* kWindow = R"(object FrmNmTovex: TTestLayoutWindow
  object DCOMCnction: SDCOMConnection
    ServerName = 'VNmZalpo.VNmZalpoDmr'
  end
  object CdsTemporal: SClientDataSet
    ProviderName = 'DtsPTemporal'
    RemoteServer = DCOMCnction
  end
end
)";

// The movement query with a selection of the test's own; the nature of 'N' lines reads as null.
inline QString selectLines(const QString& whereAndOrder)
{
    return QStringLiteral("SELECT COD_EMPR, FEC_PROC, COD_CONC, TIP_REGI, CLA_CONT, COD_CUEN, COD_CCOS, COD_UNEG, "
                          "TIP_CONT, TIP_MANO, NIT_TERC, VAL_TRAN, NULLIF(NAT_TRAN, 'N') AS NAT_TRAN, OBS_ERVA "
                          "FROM NM_SAPMC WHERE ") +
           whereAndOrder;
}

// One printed band: its name and its texts from left to right.
struct PrintedBand {
    QString name;
    QStringList texts;
    QString line() const { return texts.join(QLatin1Char(' ')); }
};

inline std::vector<PrintedBand> printedBands(TQuickRep& report)
{
    std::vector<PrintedBand> out;
    const TPreparedReport& pages = report.PreparedPages();
    for (int p = 0; p < pages.PageCount(); ++p) {
        const auto page = pages.Page(p);
        for (const PreparedBand& b : page->bands) {
            std::vector<const PreparedItem*> runs;
            for (const PreparedItem& item : page->items)
                if (item.kind == PreparedItemKind::Text && item.y >= b.top - 0.01 && item.y < b.top + b.height - 0.01)
                    runs.push_back(&item);
            std::stable_sort(runs.begin(), runs.end(), [](auto* a, auto* c) { return a->x < c->x; });
            PrintedBand band{b.name, {}};
            for (const PreparedItem* r : runs)
                band.texts << r->text;
            out.push_back(band);
        }
    }
    return out;
}

inline std::vector<PrintedBand> bandsNamed(TQuickRep& report, const QString& name)
{
    std::vector<PrintedBand> out;
    for (PrintedBand& b : printedBands(report))
        if (b.name == name)
            out.push_back(b);
    return out;
}

// Demo accounts the cases post to.
inline const char* const kSueldos = "5105060000";
inline const char* const kSalarios = "2505050000";
inline const char* const kExtras = "5105150000";

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TVNmZalpoServer::EnsureRegistered();
        config = makeServer();
        if (!skipReason.isEmpty())
            GTEST_SKIP() << qPrintable(skipReason);
        saved = FormatSettings();
        // The separators and symbol the expected texts are written in.
        FormatSettings().CurrencyString = QStringLiteral("$");
        FormatSettings().DecimalSeparator = QLatin1Char('.');
        FormatSettings().ThousandSeparator = QLatin1Char(',');
        Application()->SetOnException([this](TComponent*, Exception* e) { errors << e->Message(); });
        Application()->SetTag(1);
        gn.reset(TDataModule::Create<TDtmGnLibre>(nullptr));
        dm.reset(TDataModule::Create<TDtmNmTovex>(nullptr));
        window = std::make_unique<TTestLayoutWindow>(nullptr);
        ReadComponentResource(window.get(), ParseResourceUtf8(QByteArray(kWindow), QStringLiteral("window")));
        window->connection()->Open();
        servertest::login(window->connection()->AppServer(), 1);
        Variant company = Variant::ArrayOf({Variant(qint32(1))});
        window->connection()->AppServer().Invoke(QStringLiteral("AsignaEmpresa"), company);
        dm->AbrirQrys();
        dm->QryGnEmpre->ParamByName(QStringLiteral("PSM_COD_EMPR")).SetValue(Variant(qint16(1)));
        dm->QryGnEmpre->Open();
    }
    void TearDown() override
    {
        if (!skipReason.isEmpty())
            return;
        FormatSettings() = saved;
        layouts.clear();
        window.reset();
        dm.reset();
        gn.reset();
        Application()->SetOnException({});
        Application()->SetTag(0);
        EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join(QLatin1Char('\n')));
    }

    template <class T> T& create()
    {
        T* layout = TForm::Create<T>(nullptr);
        layouts.emplace_back(layout);
        return *layout;
    }
    // Opens the movement dataset on a selection of the test's own.
    void select(const QString& whereAndOrder)
    {
        SClientDataSet* m = dm->QryNmMovto;
        m->Close();
        m->SetCommandText(selectLines(whereAndOrder));
        m->Open();
    }
    int count(const QString& where) const
    {
        return servertest::count(config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC WHERE ") + where);
    }
    double sum(const QString& where) const
    {
        TServerDatabase db(config);
        QSqlQuery q = db.Exec(QStringLiteral("SELECT COALESCE(SUM(VAL_TRAN), 0) FROM NM_SAPMC WHERE ") + where);
        return q.next() ? q.value(0).toDouble() : -1;
    }
    // Posting lines of the test's own, in company 1, marked so a selection finds only them:
    // remarks "CASO nn" keep their order.
    struct Line {
        int conceptCode;
        const char* account;
        const char* centre;   // nullptr: none
        const char* nit;      // nullptr: null
        double amount;
        const char* nature;   // "N" reads as null
    };
    void insert(const std::vector<Line>& lines)
    {
        TServerDatabase db(config);
        int n = 0;
        for (const Line& l : lines) {
            const QVariant null;
            db.Exec(QStringLiteral("INSERT INTO NM_SAPMC (COD_EMPR, FEC_PROC, COD_CONC, TIP_REGI, CLA_CONT, COD_CUEN, COD_CCOS, "
                                   "COD_UNEG, TIP_CONT, TIP_MANO, NIT_TERC, VAL_TRAN, NAT_TRAN, OBS_ERVA) VALUES (1, "
                                   "'2026-03-31 00:00:00', :C, '01', '40', :CUEN, :CCOS, 'U001', 'N', 'D', :NIT, :VAL, :NAT, :OBS)"),
                    {{QStringLiteral("C"), ftInteger, Variant(l.conceptCode)},
                     {QStringLiteral("CUEN"), ftString, Variant(QString::fromLatin1(l.account))},
                     {QStringLiteral("CCOS"), ftString, l.centre ? Variant(QString::fromLatin1(l.centre)) : Variant::Null()},
                     {QStringLiteral("NIT"), ftString, l.nit ? Variant(QString::fromUtf8(l.nit)) : Variant::Null()},
                     {QStringLiteral("VAL"), ftFloat, Variant(l.amount)},
                     {QStringLiteral("NAT"), ftString, Variant(QString::fromLatin1(l.nature))},
                     {QStringLiteral("OBS"), ftString, Variant(QStringLiteral("CASO %1").arg(++n, 2, 10, QLatin1Char('0')))}});
        }
    }
    // Lines of every rule: natures "D", "d", blank, null ("N"), "C", "X"; a negative and a zero
    // amount; keys that come back after another one; counterparties with and without a name.
    void insertCases()
    {
        insert({{1, kSueldos, "100", "5550001", 1000.00, "D"},
                {1, kSueldos, "100", "5550001", 250.50, "d"},
                {1, kSalarios, "200", "5550002", 300, " "},
                {1, kSalarios, "200", "5550003", 40, "N"},
                {20, kSueldos, "100", "5550004", -1234.50, "C"},
                {20, kExtras, "100", nullptr, 0, "D"},
                {20, kExtras, "300", "9999999", 70, "X"},
                {1, kSueldos, "100", "x' OR '1'='1", 5, "D"},
                {1, kSueldos, "100", "5550001", 10, "D"}});
        TServerDatabase db(config);
        auto terce = [&](double code, const QVariant& nom, const QVariant& ape) {
            QSqlQuery q(db.Connection());
            q.prepare(QStringLiteral("INSERT INTO GN_TERCE (COD_EMPR, COD_TERC, NOM_TERC, APE_TERC) VALUES (1, ?, ?, ?)"));
            q.addBindValue(code);
            q.addBindValue(nom);
            q.addBindValue(ape);
            ASSERT_TRUE(q.exec()) << qPrintable(q.lastError().text());
        };
        const QVariant null;
        terce(5550001, QStringLiteral("Ana"), QStringLiteral("Gómez "));
        terce(5550002, QStringLiteral("Solo Nombre"), null);
        terce(5550003, null, QStringLiteral("Solo Apellido"));
        terce(5550004, null, null);
        selectCases();
    }
    void selectCases() { select(QStringLiteral("COD_EMPR = 1 AND OBS_ERVA LIKE 'CASO %' ORDER BY OBS_ERVA")); }

    // The database the server runs on; setting skipReason skips the test, saying why.
    virtual TServerConfig makeServer() { return servertest::freshServer(2, 160); }

    TServerConfig config;
    QString skipReason;
    TFormatSettings saved;
    std::unique_ptr<TDtmGnLibre> gn;
    std::unique_ptr<TDtmNmTovex> dm;
    std::unique_ptr<TTestLayoutWindow> window;
    std::vector<std::unique_ptr<TRptReporteMaestro>> layouts;
    QStringList errors;
};

} // namespace layouttest
