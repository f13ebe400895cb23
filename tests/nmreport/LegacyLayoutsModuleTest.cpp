// The six layouts with the module's own data modules: the shared one, the report data module
// (whose datasets wait for the window's connection), a window named FrmNmTovex, then the six
// in the module's order; the by-counterparty layout prints the demo lines with the names the
// data module computes.
#include "LayoutTestSupport.h"

#include "gnlibre/UGnLibre.h"
#include "report/DNmZalpo.h"
#include "report/RNmRConc.h"
#include "report/RNmRCtro.h"
#include "report/RNmREnti.h"
#include "report/RNmRTerc.h"
#include "report/RNmRcuen.h"
#include "report/TQRDBImage.h"
#include "report/TQRDBText.h"
#include "report/UNmRTota.h"

using namespace layouttest;

// Builds the data modules, a logged-in window and the six layouts against a fresh server, checks
// that the layouts resolved to the movement and company datasets, then prints the by-counterparty
// layout and compares one heading with the same name read straight from GN_TERCE. The data modules
// have to exist before the layouts that bind to them, and the teardown runs backwards. Exceptions
// reaching the application are collected along the way and must be none at the end.
TEST(LegacyLayoutsInTheModule, BoundToTheReportDataModule)
{
    TVNmZalpoServer::EnsureRegistered();
    const TServerConfig config = servertest::freshServer(2, 80);
    QStringList errors;
    Application()->SetOnException([&errors](TComponent*, Exception* e) { errors << e->Message(); });
    Application()->SetTag(1);
    {
        std::unique_ptr<TDtmGnLibre> gn(TDataModule::Create<TDtmGnLibre>(nullptr));
        std::unique_ptr<TDtmNmTovex> dm(TDataModule::Create<TDtmNmTovex>(nullptr));
        auto window = std::make_unique<TTestLayoutWindow>(nullptr);
        ReadComponentResource(window.get(), ParseResourceUtf8(QByteArray(kWindow), QStringLiteral("window")));
        window->connection()->Open();
        servertest::login(window->connection()->AppServer(), 1);

        std::vector<std::unique_ptr<TRptReporteMaestro>> layouts;
        layouts.emplace_back(TForm::Create<TRptNmTotalCtas>(nullptr));
        layouts.emplace_back(TForm::Create<TRptNmTercero>(nullptr));
        layouts.emplace_back(TForm::Create<TRptNmREnti>(nullptr));
        layouts.emplace_back(TForm::Create<TRptNmCuent>(nullptr));
        layouts.emplace_back(TForm::Create<TRptNmCentro>(nullptr));
        layouts.emplace_back(TForm::Create<TRptNmRConc>(nullptr));
        for (const auto& l : layouts) {
            EXPECT_EQ(l->QCKReporte()->DataSet(), dm->QryNmMovto) << qPrintable(l->Name());
            // The cast is unchecked, so the layout must own a component of this name and class.
            // Pointers are compared: a dataset with equal content elsewhere would not pass.
            EXPECT_EQ(static_cast<TQRDBText*>(l->FindComponent(QStringLiteral("QRDBTxtNIT_EMPR")))->DataSet(), dm->QryGnEmpre);
            EXPECT_EQ(static_cast<TQRDBImage*>(l->FindComponent(QStringLiteral("QRDBImgBMP_REPO")))->DataSet(), dm->QryGnEmpre);
        }

        dm->AbrirQrys();
        dm->QryGnEmpre->Params().ParamByName(QStringLiteral("PSM_COD_EMPR")).SetValue(Variant(qint16(1)));
        dm->QryGnEmpre->Open();
        // The statement is extended while the query is closed. Ordering by NIT_TERC puts equal
        // counterparties next to each other, so that each gets one group.
        dm->QryNmMovto->Close();
        dm->QryNmMovto->SQL().Add(QStringLiteral("WHERE COD_EMPR = 1 ORDER BY NIT_TERC"));
        dm->QryNmMovto->Open();
        auto& tercero = static_cast<TRptNmTercero&>(*layouts[1]);
        tercero.QCKReporte()->Prepare();
        const auto headings = bandsNamed(*tercero.QCKReporte(), QStringLiteral("QRGroup1"));
        ASSERT_GT(headings.size(), 3u);
        // A counterparty of an employee carries a name and surname from GN_TERCE.
        TServerDatabase db(config);
        // Rows lacking either part are left out because joining text with NULL gives NULL in SQL,
        // which would leave nothing to compare.
        QSqlQuery q = db.Exec(QStringLiteral("SELECT M.NIT_TERC, T.NOM_TERC || ' ' || T.APE_TERC FROM NM_SAPMC M JOIN GN_TERCE T "
                                             "ON T.COD_EMPR = M.COD_EMPR AND T.COD_TERC = CAST(M.NIT_TERC AS DOUBLE PRECISION) "
                                             "WHERE M.COD_EMPR = 1 AND T.NOM_TERC IS NOT NULL AND T.APE_TERC IS NOT NULL "
                                             "ORDER BY M.NIT_TERC"));
        ASSERT_TRUE(q.next());
        const QString nit = q.value(0).toString(), name = q.value(1).toString();
        bool found = false;
        for (const PrintedBand& h : headings)
            if (h.texts.value(1) == nit) {
                found = true;
                // Texts 0 and 1 are the caption and the number. The rest is joined with a blank,
                // so a name printed in one piece or in several gives the same string.
                EXPECT_EQ(h.texts.mid(2).join(QLatin1Char(' ')), name);
            }
        EXPECT_TRUE(found) << qPrintable(nit);
        // Account names come from the data module's look-up.
        const auto details = bandsNamed(*tercero.QCKReporte(), QStringLiteral("DetailBand1"));
        ASSERT_FALSE(details.empty());
        EXPECT_FALSE(details[0].texts.value(1).isEmpty());
        EXPECT_EQ(int(details.size()), dm->QryNmMovto->RecordCount());

        // Freed in the reverse order of creation.
        while (!layouts.empty())
            layouts.pop_back();
        // The window goes before the data module, and the end of the block then destroys gn, which
        // was created first.
        window.reset();
        dm.reset();
    }
    // The handler refers to the local error list, so it must be gone before the test returns.
    Application()->SetOnException({});
    Application()->SetTag(0);
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join(QLatin1Char('\n')));
}
