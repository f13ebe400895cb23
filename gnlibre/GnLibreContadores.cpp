// TDtmGnLibre: the counters of GN_CORMT, one per company and table.
//
// Several processes draw numbers from the same counter at once, and the data module starts no
// transaction. So the counter only ever moves from the value that was read: the UPDATE carries
// the stored value in its condition, and when another caller moved the counter in between, no
// row changes and the draw starts again from the new value. A first draw that two callers make
// together meets the table's key on (company, table): the loser reads the counter the winner
// created and moves it. Every number is thus handed out once, and none is skipped by the race.
#include "gnlibre/UGnLibre.h"

#include "data/SDatabase.h"
#include "data/SQuery.h"
#include "data/TField.h"
#include "rtl/Exception.h"

#include <QRegularExpression>

namespace {

// Draws that lose the race to another caller before giving up; each loss means another caller
// got a number, so this bounds only pathological contention.
constexpr int kAttempts = 1000;

// Table and field names go into the statement text: plain identifiers only.
const QString& checkedName(const QString& name)
{
    static const QRegularExpression identifier(
        QStringLiteral("^[A-Za-z0-9_]+(\\.[A-Za-z0-9_]+)?$"));
    if (!identifier.match(name).hasMatch())
        throw Exception(QStringLiteral("GenerarRMT: '%1' no es un nombre válido de tabla o campo").arg(name));
    return name;
}

} // namespace

qint32 TDtmGnLibre::GenerarRMT(const Variant& pDataIn)
{
    const int low = pDataIn.LowBound();
    const qint16 empresa = static_cast<qint16>(pDataIn[low].ToInt());
    const QString tabla = VarToStr(pDataIn[low + 1]);
    const QString campo = VarToStr(pDataIn[low + 2]);
    checkedName(tabla);
    checkedName(campo);

    SQuery q(nullptr);
    q.SetDatabase(DBGnLibre());
    const auto readCounter = [&]() -> Variant {
        q.Close();
        q.SQL().SetText(QStringLiteral(" SELECT RMT_MAXI  FROM GN_CORMT  WHERE (COD_EMPR = :P_COD_EMPR) AND  "
                                       "(UPPER (NOM_TABL) = UPPER (:P_NOM_TABL)) "));
        q.ParamByName(QStringLiteral("P_COD_EMPR")).SetAsInteger(empresa);
        q.ParamByName(QStringLiteral("P_NOM_TABL")).SetAsString(tabla);
        q.Open();
        const Variant stored = q.FieldCount() == 0 || q.IsEmpty() ? Variant::Null()
                                                                  : q.FieldByName(QStringLiteral("RMT_MAXI"))->Value();
        q.Close();
        return stored;
    };
    const auto readLargest = [&]() -> qint32 {
        q.Close();
        q.SQL().SetText(QStringLiteral(" SELECT MAX(%1) AS SECUENCIAL  FROM %2  WHERE (COD_EMPR = :P_COD_EMPR) ")
                            .arg(campo, tabla));
        q.ParamByName(QStringLiteral("P_COD_EMPR")).SetAsInteger(empresa);
        q.Open();
        const Variant largest = q.FieldCount() == 0 || q.IsEmpty() ? Variant::Null()
                                                                   : q.FieldByName(QStringLiteral("SECUENCIAL"))->Value();
        q.Close();
        return largest.IsEmptyOrNull() ? 0 : largest.ToInt();
    };

    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const Variant stored = readCounter();
        if (stored.IsEmptyOrNull()) {
            const qint32 n = readLargest() + 1;
            q.SQL().SetText(QStringLiteral(" INSERT INTO GN_CORMT  VALUES (:P_COD_EMPR, UPPER (:P_NOM_TABL), :P_RMT_MAXI) "));
            q.ParamByName(QStringLiteral("P_COD_EMPR")).SetAsInteger(empresa);
            q.ParamByName(QStringLiteral("P_NOM_TABL")).SetAsString(tabla);
            q.ParamByName(QStringLiteral("P_RMT_MAXI")).SetAsInteger(n);
            try {
                q.ExecSQL();
                return n;
            } catch (const EDatabaseError&) {
                // Another caller created the counter first: draw from it. A counter row
                // whose value is null stays missing, and the key's error is the answer.
                if (readCounter().IsEmptyOrNull())
                    throw;
                continue;
            }
        }
        const qint32 last = stored.ToInt();
        const qint32 largest = readLargest();
        const qint32 n = (largest > last ? largest : last) + 1;
        q.SQL().SetText(QStringLiteral(" UPDATE GN_CORMT SET RMT_MAXI = :P_RMT_MAXI  WHERE (COD_EMPR = :P_COD_EMPR) AND  "
                                       "(UPPER (NOM_TABL) = UPPER (:P_NOM_TABL)) AND  (RMT_MAXI = :P_RMT_LEIDO) "));
        q.ParamByName(QStringLiteral("P_COD_EMPR")).SetAsInteger(empresa);
        q.ParamByName(QStringLiteral("P_NOM_TABL")).SetAsString(tabla);
        q.ParamByName(QStringLiteral("P_RMT_MAXI")).SetAsInteger(n);
        q.ParamByName(QStringLiteral("P_RMT_LEIDO")).SetAsInteger(last);
        q.ExecSQL();
        // A recording connection changes no row; what it records is the draw.
        if (q.RowsAffected() == 1 || DBGnLibre()->Recording())
            return n;
    }
    throw Exception(QStringLiteral("GenerarRMT: el contador de %1 de la empresa %2 cambió %3 veces mientras se leía")
                        .arg(tabla).arg(empresa).arg(kAttempts));
}
