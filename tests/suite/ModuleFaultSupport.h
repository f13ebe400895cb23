#pragma once
// Faults under the loaded module: a host logged in as DEMO, the error display's log in the
// test's folder, and a preview run whose chooser can be handed a fault while it is open.
#include "HostTestSupport.h"
#include "common/FileSizeLimit.h"
#include "package/TVSDBQbe.h"
#include "report/TfrxPreviewForm.h"
#include "vcl/TApplication.h"
#include "vcl/TForm.h"
#include "vcl/TRadioGroup.h"

#include <QAbstractButton>
#include <QFile>
#include <functional>

namespace hosttest {

class ModuleFault : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_savedLog = qgetenv("VELMOR_ERROR_LOG");
        m_errorLog = QDir(m_dir).filePath(QStringLiteral("errores.log"));
        qputenv("VELMOR_ERROR_LOG", m_errorLog.toLocal8Bit());
        m_pdf = QDir(m_dir).filePath(QStringLiteral("informe.pdf"));
    }
    void TearDown() override
    {
        if (m_host && m_host->Loaded())
            m_host->UnloadModule();
        HostTest::TearDown();
        qputenv("VELMOR_ERROR_LOG", m_savedLog);
    }

    QStringList errorLines() const
    {
        QFile f(m_errorLog);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Runs the window's query-by-example selection as the user's accepted dialog does (no
    // condition: the current company's lines); after a report the chooser needs a new one.
    // Returns the error boxes' texts.
    QStringList select(TForm* window = nullptr)
    {
        QStringList boxes;
        const TModalHook outer = SetModalHook([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                boxes << box->text();
                box->buttons().front()->click();
            }
        });
        if (!window)
            window = m_host->ModuleWindow();
        auto* qbe = window ? dynamic_cast<TVSDBQbe*>(window->FindComponent(QStringLiteral("DBQbe1"))) : nullptr;
        EXPECT_TRUE(qbe);
        if (qbe)
            Application()->Guard(window, [&] { qbe->Ejecutar(); });
        SetModalHook(outer);
        return boxes;
    }

    // Presses the preview button of the loaded window; the chooser that opens gets `option`
    // (1, by cost centre, reads the postings again in that order), runs `meanwhile` (the fault)
    // and is accepted; a preview is exported to m_pdf; each error box is recorded and closed.
    // Returns the error boxes' texts; their captions go to m_boxCaptions.
    QStringList preview(int option, const std::function<void()>& meanwhile, TForm* window = nullptr)
    {
        QStringList boxes;
        const TModalHook outer = SetModalHook([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                boxes << box->text();
                m_boxCaptions << box->windowTitle();
                box->buttons().front()->click();
                return;
            }
            TControl* control = TControl::FromWidget(w);
            if (auto* shown = dynamic_cast<TfrxPreviewForm*>(control)) {
                m_pages = shown->PageCount();
                try {
                    std::unique_ptr<testsupport::FileSizeLimit> full;
                    if (m_roomForPdf > 0)
                        full = std::make_unique<testsupport::FileSizeLimit>(m_roomForPdf);
                    shown->ExportTo(m_pdf);
                } catch (const Exception& e) {
                    boxes << e.ClassName() + QStringLiteral(": ") + e.Message();
                }
                shown->Close();
                return;
            }
            auto* chooser = dynamic_cast<TForm*>(control);
            ASSERT_TRUE(chooser) << w->metaObject()->className();
            auto* options = dynamic_cast<TRadioGroup*>(chooser->FindComponent(QStringLiteral("RdoGrpOpciones")));
            ASSERT_TRUE(options);
            options->SetItemIndex(option);
            meanwhile();
            auto* accept = dynamic_cast<TControl*>(chooser->FindComponent(QStringLiteral("BitBtnAceptar")));
            ASSERT_TRUE(accept);
            accept->Click();
        });
        if (!window)
            window = m_host->ModuleWindow();
        auto* button = window ? dynamic_cast<TControl*>(window->FindComponent(QStringLiteral("BitBtnPrelimin"))) : nullptr;
        EXPECT_TRUE(button);
        if (button)
            Application()->Guard(window, [&] { button->Click(); });
        SetModalHook(outer);
        return boxes;
    }

    QString m_errorLog, m_pdf;
    QStringList m_boxCaptions;   // of every error box preview met, in order
    int m_pages = 0;   // pages of the last preview shown
    rlim_t m_roomForPdf = 0;   // above 0: the disk is full past that many bytes while the PDF is written
    QByteArray m_savedLog;
};

} // namespace hosttest
