// TDtmGnLibre: the flag journal, one line of the flag text file and one GN_DLOGF row per flag.
#include "gnlibre/UGnLibre.h"

#include "data/SQuery.h"
#include "rtl/DateTime.h"
#include "rtl/WindowsPath.h"

#include <QDir>
#include <QFileInfo>

void TDtmGnLibre::InicBanderas(const QString& pStArchivoBanderas, SDatabase* pDataBase, const QString& pStCodUsua,
                               TDateTime pDtFecProc)
{
    // The folder up to the last path delimiter; a failure shows when the file opens.
    const int delimiter = std::max(pStArchivoBanderas.lastIndexOf(QLatin1Char('\\')),
                                   pStArchivoBanderas.lastIndexOf(QLatin1Char('/')));
    // "logs\band.txt" has its delimiter at 4 and creates "logs"; a bare name (-1) or a file in the
    // root (0) has no folder to create.
    if (delimiter > 0)
        QDir().mkpath(MapWindowsPath(pStArchivoBanderas.left(delimiter)));
    pointQueriesAt(pDataBase, false);
    // GenerarBandera takes the presence of this query as the sign that the journal was started.
    gQrTemporalB = std::make_unique<SQuery>(nullptr);
    gQrTemporalB->SetDatabase(DBGnLibre());
    // Program and user keep a value set earlier; the process date below is replaced at each start.
    if (gStCodProg.isEmpty())
        gStCodProg = programFromExecutable();
    if (gStCodUsua.isEmpty())
        gStCodUsua = pStCodUsua;
    gDtFecProc = pDtFecProc;
    // The key GenerarRMT receives for each flag: company, table and column. The company is the one
    // current at this call.
    gDataIB = VarArrayOf({Variant(gSmCodigoEmpresa), Variant(QStringLiteral("GN_DLOGF")), Variant(QStringLiteral("RMT_FLAG"))});

    // The journal opens its own file, extending it: the flags of earlier runs stay.
    if (gBoBanderasAbierto)
        gTxArcBand.Close();
    // Stays false until Append returns, so if opening throws, CerrarBanderas does not try to close
    // the file.
    gBoBanderasAbierto = false;
    gTxArcBand.Assign(pStArchivoBanderas);
    gTxArcBand.Append();
    gBoBanderasAbierto = true;
}

// Records one flag in both places, the file first, so a failed insert still leaves its line there.
// InicBanderas must have run before.
void TDtmGnLibre::GenerarBandera(const QString& pStMenBand)
{
    gTxArcBand.Writeln(pStMenBand);
    if (!gQrTemporalB)
        throw Exception(QStringLiteral("GenerarBandera: no se ha iniciado el diario de banderas (InicBanderas)"));
    SQuery& q = *gQrTemporalB;
    // The same query serves each flag, so it is closed before its text and parameters are set
    // again.
    q.Close();
    // One line, as the suite has always sent it.
    q.SQL().SetText(QStringLiteral(
        "INSERT INTO GN_DLOGF(ACT_USUA, ACT_HORA, ACT_ESTA,"
        "                      COD_EMPR, RMT_LOGP, COD_USUA, COD_PROG,"
        "                      FEC_PROC, RMT_FLAG, TXT_FLAG )"
        "               VALUES(:PSTACT_USUA, :PDTACT_HORA,"
        "                      :PSTACT_ESTA, :PSMCOD_EMPR,                      :PINRMT_LOGP,"
        "                                    :PSTCOD_USUA, :PSTCOD_PROG,"
        "                      :PDTFEC_PROC, :PINRMT_FLAG,                      :PSTTXT_FLAG ) "));
    q.ParamByName(QStringLiteral("PSTACT_USUA")).SetAsString(gStCodUsua);
    q.ParamByName(QStringLiteral("PDTACT_HORA")).SetAsDateTime(Now());
    q.ParamByName(QStringLiteral("PSTACT_ESTA")).SetAsString(QStringLiteral("A"));
    q.ParamByName(QStringLiteral("PSMCOD_EMPR")).SetAsSmallInt(gSmCodigoEmpresa);
    q.ParamByName(QStringLiteral("PINRMT_LOGP")).SetAsInteger(gInRmtLogP);
    q.ParamByName(QStringLiteral("PSTCOD_USUA")).SetAsString(gStCodUsua);
    q.ParamByName(QStringLiteral("PSTCOD_PROG")).SetAsString(gStCodProg);
    q.ParamByName(QStringLiteral("PDTFEC_PROC")).SetAsDateTime(gDtFecProc);
    // Called once per flag, so the row's number is requested just before the insert.
    q.ParamByName(QStringLiteral("PINRMT_FLAG")).SetAsInteger(GenerarRMT(gDataIB));
    q.ParamByName(QStringLiteral("PSTTXT_FLAG")).SetAsString(pStMenBand);
    q.ExecSQL();
}

// Ends the journal; both dates are ignored. A second call does nothing, as the file is closed only
// while marked open and resetting an empty pointer is harmless. Without the query, GenerarBandera
// cannot insert until InicBanderas runs again.
void TDtmGnLibre::CerrarBanderas(TDateTime, TDateTime)
{
    if (gBoBanderasAbierto)
        gTxArcBand.Close();
    gBoBanderasAbierto = false;
    gQrTemporalB.reset();
}
