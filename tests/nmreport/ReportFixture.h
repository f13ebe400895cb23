#pragma once
// The report's data module, the chooser and a stand-in for the parameter window's connection,
// logged in with the suite's in-process server on a fresh SQLite demo database. Reports run
// through the chooser; the modal hook presses Aceptar and answers each preview (exports it to
// PDF and closes it), keeping the prepared pages' text.
#include "suite/ServerTestSupport.h"

#include "gnlibre/UGnLibre.h"
#include "module/UPARAREP.h"
#include "remote/SClientDataSet.h"
#include "report/DNmZalpo.h"
#include "report/TfrxPDFExport.h"
#include "report/TfrxPreviewForm.h"
#include "report/TfrxReport.h"
#include "report/RNmRTerc.h"
#include "report/UNmRMenu.h"
#include "rtl/FormatFloat.h"
#include "rtl/FormatSettings.h"
#include "vcl/ModalHook.h"
#include "vcl/ResourceLoader.h"
#include "vcl/ResourceParser.h"
#include "vcl/TApplication.h"
#include "vcl/TBitBtn.h"
#include "vcl/TForm.h"
#include "vcl/TRadioGroup.h"

#include <QProcess>
#include <QSqlQuery>

// Holds the connection component the data module's datasets name (FrmNmTovex.DCOMCnction).
class TTstNmTovexHost : public TForm {
    VELMOR_CLASS(TTstNmTovexHost, TForm)
    using TForm::TForm;
};

namespace nmreport {

struct ReportRun {
    bool previewed = false;
    QStringList pages;        // the prepared pages' text, in order
    QString pdfText;          // pdftotext of the exported file ("" when pdftotext is missing)
    QStringList errors;       // what reached the application's exception handler
};

class ReportFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        TVNmZalpoServer::EnsureRegistered();
        config = servertest::freshServer(2, lines());
        prepareData();
        libre = TDataModule::Create<TDtmGnLibre>(nullptr);
        dtm = TDataModule::Create<TDtmNmTovex>(nullptr);
        host = std::make_unique<TTstNmTovexHost>(nullptr);
        ReadComponentResource(host.get(), ParseResourceUtf8(QByteArrayLiteral(
            "object FrmNmTovex: TTstNmTovexHost\n  object DCOMCnction: SDCOMConnection\n"
            "    ServerName = 'VNmZalpo.VNmZalpoDmr'\n  end\nend\n"), QStringLiteral("host")));
        CheckPendingReferences();
        conn = static_cast<SDCOMConnection*>(host->FindComponent(QStringLiteral("DCOMCnction")));
        conn->Open();
        servertest::login(conn->AppServer(), 1);
        gStUsuario = QStringLiteral("DEMO");
        Application()->SetTag(1);
        // What the company change does for the report headers.
        dtm->QryGnEmpre->Close();
        dtm->QryGnEmpre->ParamByName(QStringLiteral("PSM_COD_EMPR")).SetAsSmallInt(1);
        dtm->QryGnEmpre->Open();
        menu = TForm::Create<TFrmMenu>(nullptr);
        // The by-counterparty report gives this legacy layout the printer's orientation.
        tercero.reset(TForm::Create<TRptNmTercero>(nullptr));
        savedSettings = FormatSettings();
        gStSqlMovto = movto().CommandText();
        pdfFile = QDir(testsupport::freshDir(servertest::testKey() + QStringLiteral(".pdf"))).filePath(QStringLiteral("reporte.pdf"));
    }
    void TearDown() override
    {
        SetModalHook({});
        Application()->SetOnException({});
        FormatSettings() = savedSettings;
        tercero.reset();
        delete menu;
        menu = nullptr;
        delete dtm;
        dtm = nullptr;
        host.reset();
        delete libre;
        libre = nullptr;
    }
    virtual int lines() const { return 160; }
    // Rows a test adds to the demo data before anything is read.
    virtual void prepareData() {}

    SClientDataSet& movto() { return *dtm->QryNmMovto; }
    SClientDataSet& movto2() { return *dtm->QryNmMovto2; }
    TfrxReport& report(const char* name)
    {
        return *static_cast<TfrxReport*>(dtm->FindComponent(QString::fromLatin1(name)));
    }

    // The selection as the query-by-example control leaves it: the design text and its WHERE.
    void select(const QString& where = QStringLiteral("WHERE COD_EMPR = 1"))
    {
        movto().Close();
        movto().SetCommandText(gStSqlMovto + where);
        movto().Open();
    }

    // Opens the chooser, picks the item and presses Aceptar (or Esc with cancel).
    ReportRun choose(int item, bool cancel = false)
    {
        ReportRun run;
        Application()->SetOnException([&run](TComponent*, Exception* e) { run.errors << (e ? e->Message() : QString()); });
        SetModalHook([&](QWidget* w) {
            TControl* control = TControl::FromWidget(w);
            if (control == menu) {
                auto& group = *static_cast<TRadioGroup*>(menu->FindComponent(QStringLiteral("RdoGrpOpciones")));
                group.SetItemIndex(item);
                if (cancel)
                    static_cast<TBitBtn*>(menu->FindComponent(QStringLiteral("BitBtn2")))->Click();
                else
                    static_cast<TBitBtn*>(menu->FindComponent(QStringLiteral("BitBtnAceptar")))->Click();
                return;
            }
            if (auto* preview = dynamic_cast<TfrxPreviewForm*>(control)) {
                run.previewed = true;
                TPreparedReport* pages = preview->PreparedReport();
                for (int i = 0; i < pages->PageCount(); ++i)
                    run.pages << pages->Page(i)->PlainText();
                auto* pdf = static_cast<TfrxPDFExport*>(dtm->FindComponent(QStringLiteral("frxPDFExport1")));
                preview->Export(*pdf, pdfFile);
                run.pdfText = pdfToText(pdfFile);
                preview->Close();
            }
        });
        menu->ShowModal();
        SetModalHook({});
        Application()->SetOnException({});
        return run;
    }

    static QString pdfToText(const QString& file)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
            return QString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    static bool havePdfToText()
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-v")});
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit;
    }

    static QString mask(Extended v) { return FormatFloat(QStringLiteral("$ #,##0.00;(#,##0.00)"), v); }

    // One number from the demo database.
    Extended sqlSum(const QString& sql) const
    {
        TServerDatabase db(config);
        QSqlQuery q = db.Exec(sql);
        return q.next() ? Extended(q.value(0).toDouble()) : 0;
    }
    // Rows of (text, debit, credit) from the demo database, in its order.
    struct Group {
        QString key;
        Extended debit = 0, credit = 0;
    };
    std::vector<Group> sqlGroups(const QString& sql) const
    {
        TServerDatabase db(config);
        QSqlQuery q = db.Exec(sql);
        std::vector<Group> out;
        while (q.next())
            out.push_back({q.value(0).toString(), Extended(q.value(1).toDouble()), Extended(q.value(2).toDouble())});
        return out;
    }

    TServerConfig config;
    TDtmGnLibre* libre = nullptr;
    TFrmMenu* menu = nullptr;
    std::unique_ptr<TRptNmTercero> tercero;
    TDtmNmTovex* dtm = nullptr;
    std::unique_ptr<TTstNmTovexHost> host;
    SDCOMConnection* conn = nullptr;
    TFormatSettings savedSettings;
    QString pdfFile;
};

} // namespace nmreport
