/*
 * Talks to the application server about a window's notes and shows them in a modal form built in
 * code. The query and add methods each pass Variants to a server method, which fills in the output
 * ones, and turn a non-zero result into an exception through check. MostrarNotas combines them: it
 * lists the notes, and its add button writes one and lists them again. The connection is borrowed
 * and must be set before a server call; a free notification clears it when it is destroyed.
 */
#include "package/TVNotas.h"

#include "remote/SDCOMConnection.h"
#include "remote/TAppServer.h"
#include "rtl/DateTime.h"
#include "rtl/Exception.h"
#include "rtl/Variant.h"
#include "vcl/Dialogs.h"
#include "vcl/TApplication.h"
#include "vcl/TButton.h"
#include "vcl/TEdit.h"
#include "vcl/TForm.h"
#include "vcl/TLabel.h"

#include <memory>

VELMOR_REGISTER_CLASS(TVNotas, c)
{
    c.Property("TituloForma", &TVNotas::TituloForma, &TVNotas::SetTituloForma);
    c.Property("Forma", &TVNotas::Forma, &TVNotas::SetForma);
    c.Property("Usuario", &TVNotas::Usuario, &TVNotas::SetUsuario);
}

TVNotas::TVNotas(TComponent* owner) : TBitBtn(owner)
{
    SetFlat(true);
    SetHint(QStringLiteral("Notas Velmor"));
}

TVNotas::~TVNotas()
{
    if (m_servidor)
        m_servidor->RemoveFreeNotification(this);
}

void TVNotas::SetServidor(SDCOMConnection* connection)
{
    // The registration moves with the pointer; leaving it on the old connection would keep that
    // connection referring to this button.
    if (m_servidor)
        m_servidor->RemoveFreeNotification(this);
    m_servidor = connection;
    if (connection)
        connection->FreeNotification(this);
}

void TVNotas::Notification(TComponent* component, TOperation operation)
{
    TBitBtn::Notification(component, operation);
    if (operation == TOperation::opRemove && component == m_servidor)
        m_servidor = nullptr;
}

SDCOMConnection& TVNotas::servidor() const
{
    // Server calls get their connection here, so a missing one raises an error naming the button
    // instead of dereferencing null.
    if (!m_servidor)
        throw Exception(QStringLiteral("%1: el botón de notas no tiene servidor asignado").arg(Name()));
    return *m_servidor;
}

namespace {
void check(int r, const char* method)
{
    if (r != 0)
        throw Exception(QStringLiteral("%1 falló (%2)").arg(QLatin1String(method)).arg(r));
}
} // namespace

bool TVNotas::ExistenNotas()
{
    // Invoke takes its arguments by reference, so the form name is copied into a local Variant and
    // m_forma stays untouched.
    Variant forma = m_forma, existen = false;
    check(servidor().AppServer().Invoke(QStringLiteral("ExistenNotas"), forma, existen), "ExistenNotas");
    return existen.ToBool();
}

std::vector<TVNota> TVNotas::ConsultarNotas()
{
    Variant forma = m_forma, notas;
    check(servidor().AppServer().Invoke(QStringLiteral("ListarNotas"), forma, notas), "ListarNotas");
    std::vector<TVNota> out;
    // A result that is not an array counts as no notes, not as an error.
    if (!notas.IsArray())
        return out;
    for (int i = notas.LowBound(); i <= notas.HighBound(); ++i) {
        const Variant& n = notas[i];
        if (!n.IsArray() || n.Count() < 4)
            throw Exception(QStringLiteral("ListarNotas: la nota %1 no tiene número, usuario, fecha y texto").arg(i));
        // Offsets count from the array's own lower bound, which need not be 0. The element at lo
        // is the note's number, which is checked for but not kept.
        const int lo = n.LowBound();
        out.push_back({n[lo + 2].ToDate(), n[lo + 1].ToString(), n[lo + 3].ToString()});
    }
    return out;
}

void TVNotas::AgregarNota(const QString& texto)
{
    // Text of spaces alone is refused before the server is called; accepted text is sent
    // untrimmed.
    if (texto.trimmed().isEmpty())
        throw EInvalidOperation(QStringLiteral("Escriba el texto de la nota"));
    Variant forma = m_forma, t = texto, id;
    check(servidor().AppServer().Invoke(QStringLiteral("AgregarNota"), forma, t, id), "AgregarNota");
}

namespace {

QString listado(const std::vector<TVNota>& notas)
{
    QStringList lines;
    for (const TVNota& n : notas)
        lines << DateTimeToStr(n.Fecha) + QStringLiteral("  ") + n.Usuario + QStringLiteral(": ") + n.Texto;
    return lines.isEmpty() ? QStringLiteral("(sin notas)") : lines.join(QLatin1Char('\n'));
}

} // namespace

void TVNotas::MostrarNotas()
{
    // Queried before the form is built, so a server failure raises its exception without opening a
    // window.
    const std::vector<TVNota> notas = ConsultarNotas();
    auto form = std::make_unique<TForm>(nullptr);
    form->SetName(QStringLiteral("FrmVNotas"));
    form->SetCaption(QStringLiteral("Notas - ") + (m_tituloForma.isEmpty() ? m_forma : m_tituloForma));
    form->SetBorderStyle(TFormBorderStyle::bsDialog);
    form->SetPosition(TPosition::poScreenCenter);
    form->SetClientWidth(420);
    form->SetClientHeight(260);

    auto* list = new TLabel(form.get());
    list->SetName(QStringLiteral("LblNotas"));
    list->SetParent(form.get());
    list->SetAutoSize(false);
    list->SetWordWrap(true);
    // Keeps an ampersand in a note's text visible instead of turning it into a shortcut mark.
    list->SetShowAccelChar(false);
    list->SetBounds(8, 8, 404, 170);
    list->SetCaption(listado(notas));

    auto* edit = new TEdit(form.get());
    edit->SetName(QStringLiteral("EdtNota"));
    edit->SetParent(form.get());
    edit->SetBounds(8, 190, 316, 21);

    auto* add = new TButton(form.get());
    add->SetName(QStringLiteral("BtnAgregar"));
    add->SetParent(form.get());
    add->SetBounds(332, 188, 80, 25);
    add->SetCaption(QStringLiteral("&Agregar"));
    // If adding fails, the exception skips the next two steps, so the typed text stays in the box
    // for another try.
    add->OnClick = [this, edit, list](TComponent*) {
        AgregarNota(edit->Text());
        edit->SetText(QString());
        list->SetCaption(listado(ConsultarNotas()));
    };

    auto* close = new TButton(form.get());
    close->SetName(QStringLiteral("BtnCerrar"));
    close->SetParent(form.get());
    close->SetBounds(332, 226, 80, 27);
    close->SetCaption(QStringLiteral("&Cerrar"));
    close->SetCancel(true);
    close->SetModalResult(mrOk);

    // Blocks until the window closes, so the form and the controls captured by the click handler
    // stay alive meanwhile. The form has no owner; the unique_ptr frees it afterwards, also on an
    // exception.
    form->ShowModal();
}

void TVNotas::Click()
{
    Application()->Guard(this, [this] { MostrarNotas(); });
    TBitBtn::Click();
}
