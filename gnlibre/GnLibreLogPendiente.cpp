// TDtmGnLibre: cached log rows that must not be lost. Before the cache leaves its connection
// (a new session on another one) or the module is freed, pending rows are applied; rows an
// apply cannot write are kept as a data packet in the pending folder, the failure goes to the
// application's error display, and the next cached session takes them up again.
#include "gnlibre/UGnLibre.h"

#include "data/SDatabase.h"
#include "data/TADQuery.h"
#include "data/TClientDataSet.h"
#include "data/TField.h"
#include "data/TFieldDefs.h"
#include "rtl/Exception.h"
#include "rtl/WindowsPath.h"
#include "vcl/TApplication.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

namespace {

const QString kClaimed = QStringLiteral(".tomado");

} // namespace

QString TDtmGnLibre::CarpetaLogPendiente()
{
    const QString folder = qEnvironmentVariable("VELMOR_GNLIBRE_PENDING");
    return folder.isEmpty() ? MapWindowsPath(QStringLiteral("c:\\Velmor\\Version\\LogPendiente")) : folder;
}

void TDtmGnLibre::flushCacheBeforeLeaving()
{
    TADQuery* cache = QryInsGnDlogeCache();
    if (!cache->Active() || !cache->UpdatesPending())
        return;
    QString reason;
    try {
        if (cache->Connection() && cache->ApplyUpdates(-1) == 0) {
            cache->CommitUpdates();
            return;
        }
        reason = cache->UpdateErrors().join(QStringLiteral("; "));
    } catch (const Exception& e) {
        reason = e.Message();
    }

    const std::vector<std::vector<Variant>> rows = cache->PendingInserts();
    QString kept;
    try {
        TClientDataSet spool(nullptr);
        const TFieldDefs& defs = cache->FieldDefs();
        for (int c = 0; c < defs.Count(); ++c) {
            // The server numbers the rows when they are written at last.
            if (defs[c].DataType == ftAutoInc)
                continue;
            spool.FieldDefs().Add(defs[c].Name, defs[c].DataType, defs[c].Size);
        }
        spool.CreateDataSet();
        for (const std::vector<Variant>& row : rows) {
            spool.Append();
            for (int c = 0; c < defs.Count(); ++c)
                if (defs[c].DataType != ftAutoInc)
                    spool.FieldByName(defs[c].Name)->SetValue(row[size_t(c)]);
            spool.Post();
        }
        const QString folder = CarpetaLogPendiente();
        if (!QDir().mkpath(folder))
            throw EInOutError(QStringLiteral("No se pudo crear la carpeta %1").arg(folder));
        kept = QDir(folder).filePath(QStringLiteral("GN_DLOGE-%1-%2.xml")
                                         .arg(QCoreApplication::applicationPid())
                                         .arg(QDateTime::currentMSecsSinceEpoch()));
        spool.SaveToFile(kept);
    } catch (const Exception& e) {
        Exception report(QStringLiteral("Log de Errores: %1 filas pendientes no se pudieron grabar (%2) ni guardar "
                                        "para otra sesión: %3")
                             .arg(rows.size()).arg(reason, e.Message()));
        cache->CommitUpdates();
        Application()->HandleException(this, &report);
        return;
    }
    cache->CommitUpdates();
    Exception report(QStringLiteral("Log de Errores: %1 filas pendientes no se pudieron grabar (%2); quedan en %3 "
                                    "para la próxima sesión con caché")
                         .arg(rows.size()).arg(reason, kept));
    Application()->HandleException(this, &report);
}

void TDtmGnLibre::loadPendingRows()
{
    const QDir folder(CarpetaLogPendiente());
    if (!folder.exists())
        return;
    TADQuery* cache = QryInsGnDlogeCache();
    for (const QString& name : folder.entryList({QStringLiteral("GN_DLOGE-*.xml")}, QDir::Files, QDir::Name)) {
        // Renaming claims the file: two sessions starting at once do not both take its rows.
        const QString file = folder.filePath(name);
        const QString claimed = file + kClaimed + QString::number(QCoreApplication::applicationPid());
        if (!QFile::rename(file, claimed))
            continue;
        try {
            TClientDataSet spool(nullptr);
            spool.LoadFromFile(claimed);
            if (!cache->Active())
                cache->Open();
            for (spool.First(); !spool.Eof(); spool.Next()) {
                cache->Append();
                for (TField* f : spool.Fields())
                    cache->FieldByName(f->FieldName())->SetValue(f->Value());
                cache->Post();
            }
            QFile::remove(claimed);
        } catch (const Exception& e) {
            cache->Cancel();
            QFile::rename(claimed, file);
            Exception report(QStringLiteral("Log de Errores: no se pudieron tomar las filas pendientes de %1: %2")
                                 .arg(file, e.Message()));
            Application()->HandleException(this, &report);
        }
    }
}
