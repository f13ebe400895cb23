#include "report/TfrxProgressWindow.h"

#include <QApplication>
#include <QProgressDialog>

TfrxProgressWindow::TfrxProgressWindow(const QString& caption)
    : m_dialog(std::make_unique<QProgressDialog>(QStringLiteral("Preparando..."), QStringLiteral("Cancelar"), 0, 0,
                                                 QApplication::activeWindow()))
{
    m_dialog->setWindowTitle(caption);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setMinimumDuration(500);
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    m_dialog->setValue(0);
}

TfrxProgressWindow::~TfrxProgressWindow() = default;

bool TfrxProgressWindow::Step(int pages)
{
    m_dialog->setLabelText(QStringLiteral("Preparando página %1").arg(pages));
    // The count is not known ahead: the bar stays one page short of its end. setValue also
    // lets the dialog appear after its delay.
    m_dialog->setMaximum(pages + 1);
    m_dialog->setValue(pages);
    QCoreApplication::processEvents();
    return !m_dialog->wasCanceled();
}

QString TfrxProgressWindow::LabelText() const
{
    return m_dialog->labelText();
}

void TfrxProgressWindow::Cancel()
{
    m_dialog->cancel();
}
