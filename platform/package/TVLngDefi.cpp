/*
 * Keeps a window's language as a two-letter code that SetIdioma normalises before storing, so " es
 * " becomes "ES" and a rejected code leaves the previous one.
 */
#include "package/TVLngDefi.h"

#include "rtl/Exception.h"

VELMOR_REGISTER_CLASS(TVLngDefi, c)
{
    c.Property("Idioma", &TVLngDefi::Idioma, &TVLngDefi::SetIdioma);
}

TVLngDefi::TVLngDefi(TComponent* owner) : TComponent(owner)
{
}

void TVLngDefi::SetIdioma(const QString& code)
{
    const QString c = code.trimmed().toUpper();
    if (c.size() != 2 || !c[0].isLetter() || !c[1].isLetter())
        throw EConvertError(QStringLiteral("'%1' no es un código de idioma válido").arg(code));
    m_idioma = c;
}
