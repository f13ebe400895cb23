#include "module/SepararParametros.h"

#include "module/UPARAREP.h"
#include "rtl/SysUtils.h"
#include "rtl/TStringList.h"

void SepararParametros(QString& pStParametros)
{
    if (pStParametros.size() > kMaxCondicion)
        throw EConvertError(QStringLiteral("La condición tiene %1 caracteres; se admiten hasta %2")
                                .arg(pStParametros.size())
                                .arg(kMaxCondicion));
    auto lista = std::make_unique<TStringList>();
    const QChar blanco(u' '), comilla(u'"');
    QString texto = Trim(pStParametros);
    while (!texto.isEmpty()) {
        if (texto[0] == comilla) {
            const qint16 cierre = qint16(texto.indexOf(comilla, 1));
            if (cierre < 0) {
                // Never closed: the quote goes and the rest is split into plain words.
                texto = Trim(texto.mid(1));
                continue;
            }
            lista->Add(Trim(texto.mid(1, cierre - 1)));
            texto = Trim(texto.mid(cierre + 1));
            continue;
        }
        // A plain word: up to the next blank or the end; the text is trimmed, so the word is
        // its front and removing its first occurrence removes exactly that front.
        qint16 fin = qint16(texto.indexOf(blanco));
        if (fin < 0)
            fin = qint16(texto.size());
        lista->Add(Trim(texto.left(fin)));
        texto = Trim(texto.mid(fin));
    }

    QString filtro;
    for (qint16 i = qint16(lista->Count() - 1); i >= 0; --i) {
        if (lista->Strings(i).toUpper().startsWith(QLatin1String("AND"))) {
            filtro = lista->Strings(i);
            lista->Delete(i);
        }
    }
    pStParametros = filtro;
    gLsParametros = std::move(lista);
}
