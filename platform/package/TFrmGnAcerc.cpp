/*
 * Builds the about box in code and fills it with the texts it is given. The constructor creates
 * six value labels and keeps them in m_textos, empty at first. PGn_Acercade writes the texts into
 * them by position, and Texto gives access by the same index. The order of the name and caption
 * tables, the label array and the arguments must therefore stay the same.
 */
#include "package/TFrmGnAcerc.h"

#include "rtl/Exception.h"
#include "vcl/TButton.h"
#include "vcl/TFont.h"
#include "vcl/TLabel.h"

TFrmGnAcerc* FrmGnAcerc = nullptr;

VELMOR_REGISTER_CLASS(TFrmGnAcerc, c)
{
}

TFrmGnAcerc::TFrmGnAcerc(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("FrmGnAcerc"));
    SetCaption(QStringLiteral("Acerca de VelmoR"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetClientWidth(360);
    SetClientHeight(230);

    static const char* const names[6] = {"LblTitulo", "LblPrograma", "LblFechaModulo",
                                         "LblVersionModulo", "LblFechaServidor", "LblVersionServidor"};
    static const char* const captions[6] = {"", "Programa:", "Fecha del módulo:", "Versión del módulo:",
                                            "Fecha del servidor:", "Versión del servidor:"};
    for (int i = 0; i < 6; ++i) {
        // The title sits at 12; rows 1 to 5 run from 54 to 150 in steps of 24, which leaves room
        // for the button at 190.
        const int top = i == 0 ? 12 : 30 + i * 24;
        if (i > 0) {
            auto* caption = new TLabel(this);
            caption->SetParent(this);
            caption->SetBounds(16, top, 130, 16);
            // The captions hold accented letters and need UTF-8, while the component names are
            // plain ASCII.
            caption->SetCaption(QString::fromUtf8(captions[i]));
        }
        auto* l = new TLabel(this);
        l->SetName(QString::fromLatin1(names[i]));
        l->SetParent(this);
        // Keeps the bounds set below whatever the text, which the centred title relies on.
        l->SetAutoSize(false);
        // An ampersand in a text is shown as it is instead of marking an accelerator key.
        l->SetShowAccelChar(false);
        if (i == 0) {
            l->SetBounds(16, top, 328, 20);
            l->SetAlignment(TAlignment::taCenter);
        } else {
            l->SetBounds(150, top, 194, 16);
        }
        l->SetCaption(QString());
        m_textos[i] = l;
    }
    auto* ok = new TButton(this);
    ok->SetName(QStringLiteral("BtnAceptar"));
    ok->SetParent(this);
    ok->SetBounds(140, 190, 80, 27);
    ok->SetCaption(QStringLiteral("&Aceptar"));
    ok->SetDefault(true);
    // The single button is both default and cancel, so Enter and Esc each close the box with mrOk.
    ok->SetCancel(true);
    ok->SetModalResult(mrOk);
}

void TFrmGnAcerc::PGn_Acercade(const QString& titulo, const QString& programa, const QString& fechaModulo,
                               const QString& versionModulo, const QString& fechaServidor,
                               const QString& versionServidor)
{
    const QString texts[6] = {titulo, programa, fechaModulo, versionModulo, fechaServidor, versionServidor};
    for (int i = 0; i < 6; ++i)
        m_textos[i]->SetCaption(texts[i]);
    // An empty title falls back to the caption set by the constructor.
    SetCaption(titulo.isEmpty() ? QStringLiteral("Acerca de VelmoR") : QStringLiteral("Acerca de ") + titulo);
}

TLabel* TFrmGnAcerc::Texto(int index) const
{
    if (index < 0 || index >= 6)
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_textos[index];
}
