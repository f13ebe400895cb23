#pragma once
// TDtmGnLibre: the suite's general-purpose data module. The module creates it first and frees
// it last; it is made from its resource (TDtmGnLibre.dfm) with TDataModule::Create.
//
// Only ReConsultar, LocalQuerys and DiviPol touch datasets or the application server; the date,
// time, number and text routines hold no state (they are static, callable without an instance),
// except the five stopwatches, which are one table for the whole process.
//
// Counts, parts and positions keep the suite's widths: signed 16-bit counts (qint16), unsigned
// 16-bit date parts (quint16). Extended is long double (80-bit).
#include "rtl/Types.h"
#include "rtl/Variant.h"
#include "vcl/TDataModule.h"
#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class SClientDataSet;
class SDCOMConnection;
class SQuery;
class TDataSet;
class TDBGrid;

// Rounding direction of RedondearValor.
enum TTipoRedondeo : quint8 { trNormal = 0, trPorArriba = 1, trPorAbajo = 2 };

// A range: index 0 the left end, 1 the right end.
using TArrayVar = std::array<Variant, 2>;

// Words of a phrase, in order.
using TArrayPalabras = QStringList;

class TDtmGnLibre : public TDataModule {
    VELMOR_CLASS(TDtmGnLibre, TDataModule)
    explicit TDtmGnLibre(TComponent* owner);
    ~TDtmGnLibre() override;

    // --- requery of parameterised datasets
    // Reopens pQry only when it is closed, a value differs from its parameter at the same
    // position, or pBoForzar is set; Empty/Null values never match and keep their parameter's
    // value. Raises "No se ha asignado el parámetro %d de la consulta %s" for the first Input
    // parameter left without a value. Ends on the first record when there is one.
    void ReConsultar(SClientDataSet* pQry, const std::vector<Variant>& pArrValores);
    void ReConsultar(SQuery* pQry, const std::vector<Variant>& pArrValores);
    void ReConsultar(SClientDataSet* pQry, const std::vector<Variant>& pArrValores, bool pBoForzar);
    void ReConsultar(SQuery* pQry, const std::vector<Variant>& pArrValores, bool pBoForzar);

    // --- dates and calendars. Dates the platform cannot encode raise its EConvertError.
    static quint16 Year(TDateTime pTDFecha);
    static quint16 Month(TDateTime pTDFecha);
    static quint16 Day(TDateTime pTDFecha);
    // Midnight of 1 January / 31 December / day 1 / the last day of the date's year or month.
    static TDateTime EneroPrimero(TDateTime pDTFecha);
    static TDateTime DiciembreUltimo(TDateTime pDTFecha);
    static TDateTime PrimerDiaDelMes(TDateTime pDTFecha);
    static TDateTime UltimoDiaDelMes(TDateTime pDTFecha);
    static bool EsBisiesto(quint16 Year);
    // Month 0 is December of the year before, 13 January of the next; days past the month's
    // end are clamped (February 30 gives the 28th or 29th, April 31 the 30th).
    static TDateTime EncodeDateC(qint16 pSmAno, qint16 pSmMes, qint16 pSmDia);
    // Units 'A'/'Y' years, 'M' months (both give midnight), 'D' days, 'S' weeks (time kept);
    // a-z count as upper case. pBoAjusteUnDia adds one day first. Another unit raises
    // "Unidad de Tiempo inválida para la función SumaAFecha".
    static TDateTime SumaAFecha(qint16 pSmCantidad, QChar pChUnidad, TDateTime pTDFecha, bool pBoAjusteUnDia);
    // As SumaAFecha; days on the commercial calendar ('C') skip every 31st they pass.
    static TDateTime SumaAFechaComerc(qint16 pSmCantidad, QChar pChUnidad, TDateTime pTDFecha,
                                      bool pBoAjusteUnDia, QChar pChTipoCalen);
    // The commercial day: 31 counts as 30 (and, in ValidarLimFecCalCom, the end of February too).
    static void ValidarLimFecCalComInic(quint16& pWoYear, quint16& pWoMonth, quint16& pWoDay);
    static void ValidarLimFecCalCom(quint16& pWoYear, quint16& pWoMonth, quint16& pWoDay);
    // Both ends counted; calendar 'A' actual or 'C' commercial (first character, case-sensitive);
    // anything else gives 0. DiasEntre's actual count ignores the order of the dates.
    static qint16 DiasEntre(TDateTime pDTFechaIni, TDateTime pDTFechaFin, const QString& pStTipoDeCalentario);
    static qint16 DiasEntreConsol(TDateTime pDTFechaIni, TDateTime pDTFechaFin, const QString& pStTipoDeCalentario);
    // 'C' the full Spanish name ("SEPTIEMBRE"), any other letter the short one ("SEP"); an
    // invalid month gives "".
    static QString NombreMes(qint16 pSmMes, QChar pChTipo);
    // The mask lower-cased (A-Z only), with the process-wide format settings.
    static QString FormatearFecha(TDateTime pTDFecha, const QString& pStFormato);
    // The mask of [FormatoFechaServidor] Formato in "C:\Velmor\Version\Textos.ini"; none raises
    // "No se ha configurado un formato para fecha de servidor".
    static QString FechaServidor(TDateTime pDTFecha);

    // --- time and stopwatches (five slots, 1 to 5, shared by the process)
    // 'I' starts the stopwatch and returns the start; 'R' returns the time since its start (a
    // slot never started holds 0, so it gives the current date-time). Another action raises
    // "Accion inválida para la función Cronometro"; a number outside 1 to 5 raises
    // "Cronómetro %d inválido para la función Cronometro".
    static TDateTime Cronometro(quint8 pByCronometro, QChar pChAccion);
    static void IniciarCronometro(quint8 pByCronometro);
    static TDateTime GetTiempoCronometro(quint8 pByCronometro);
    // 'H', 'M', 'S', 'L' (milliseconds) added to the time of day, carried upward in unsigned
    // 16-bit parts, never into days; the date part of the result is 0. Another unit adds
    // nothing. A sum that is no time of day raises the platform's EConvertError.
    static TDateTime SumaATiempo(qint16 pSmCantidad, QChar pChUnidad, TDateTime pTDTiempo);
    // "1D:12H:0M:0S." — truncated, never rounded; milliseconds dropped.
    static QString TimeEllapsed(TDateTime pDtHorInic, TDateTime pDtHorFina);

    // --- numbers
    // Half up at 10^pSmPotenciaDiez, the power taken in single precision.
    static Extended RedondearFloat(Extended pExNumero, qint16 pSmPotenciaDiez);
    // To a multiple of pNumeroDeRedondeo; a quotient without a positive fraction (exact, or
    // negative) comes back unrounded. Step 0 raises EZeroDivide (EInvalidOp for 0/0).
    static Extended RedondearValor(Extended pNumeroARedondear, qint32 pNumeroDeRedondeo, TTipoRedondeo pTipoRedondeo);
    // To cents: a positive amount goes up a cent when the rest beyond it reaches about 0.45 cent.
    static Extended RedondearVenez(Extended pExNumero);
    // Rounded through the mask and read back; a mask that does not read back raises EConvertError.
    static Extended FormatearFloat(const QString& pStFormato, Extended pExNumero);
    static QString FormatFloatDef(const QString& Format, const Variant& Value, Extended Default);
    // FloatToStr with the first comma turned into a point.
    static QString FStFormatearFlotante(Extended PExValFlot);
    // Integer digits, pStSeparador, exactly pSmDecimales digits (half away from zero); a
    // negative count is taken as 0.
    static QString FormatearNumero(Extended pExNumero, const QString& pStSeparador, qint16 pSmDecimales);
    static bool EsNumero(const Variant& pVrNumero);
    static bool EsFecha(const Variant& pVrFecha);
    // The common part of two ranges, or two Nulls when they do not meet. Numbers and dates
    // compare by value, texts by text (a text against a number is read as a number); an Empty
    // or Null end counts as lower than any value.
    static TArrayVar IntersecRangNum(const Variant& pVrRango1Izq, const Variant& pVrRango1Der,
                                     const Variant& pVrRango2Izq, const Variant& pVrRango2Der);

    // --- text, files, datasets
    // Cut letters 'D' keep the start, 'I' the end; fill letters 'D' pad on the left, 'I' on the
    // right; any other letter gives "".
    static QString CorregirLongitud(qint16 pSmLongitud, const QString& pStCadena, QChar pChTruncamiento,
                                    QChar pChRelleno, QChar pChJustificacion);
    // Words separated by blanks (code 32 only); blank words are dropped.
    static TArrayPalabras SepararPalabras(const QString& pStFrase);
    // From "WHERE" up to the next GROUP BY / ORDER BY (or the end), as written.
    static QString SentenciaWhere(SClientDataSet* pQry);
    // Replaces the ORDER BY of pQuery by pStFiltro (none when blank) and reopens it.
    static void VerOrden(SQuery* pQuery, const QString& pStFiltro);
    // folder\base_001.ext, _002 ... : the first that does not exist (or, with pBoUseExist, an
    // existing one nobody holds). When every counter up to 32767 is taken it raises
    // "No hay un nombre de archivo disponible para %s".
    static QString GenerarSecuenciaArchivo(const QString& pStFileName, bool pBoUseExist);
    // pStFileName + a random 000..099 + "." + pStFileExt that does not exist or opens for
    // writing with nobody holding it; each number is tried once, and when none serves it raises
    // "No hay un nombre de archivo disponible para %s".
    static void GenerarSecuenciaArchivo(const QString& pStFileName, const QString& pStFileExt,
                                        QString& pStArchivoError);
    // True while the file cannot be opened for reading and writing with no sharing (another
    // process holds it, or it is read-only); false for a missing file.
    static bool ArchivoenUso(const QString& pStFileName);
    // Index (from 0) of the first column whose field name is NomCampo (case-sensitive); none
    // raises the column collection's EListError.
    static qint32 NumeroColumna(TDBGrid* Grilla, const QString& NomCampo);
    // When pDataset's owner has "_" in its name: the same-named dataset of the
    // application-owned component named like that owner (nullptr when either is missing; a
    // component of that name that is no dataset raises EInvalidCast). Otherwise pDataset.
    static TDataSet* BuscarDataset(TDataSet* pDataset);

    // --- political-division look-ups
    // Loads the four look-up datasets through DComConnection's "DtsPTemporal" provider on the
    // first call (later calls reuse them) and gives each name, or "NO EXISTE"; the locality is
    // "" for a Null or 0 code.
    void LocalQuerys(SDCOMConnection* DComConnection, const Variant& Pais, const Variant& Dpto,
                     const Variant& Mpio, const Variant& Loca, QString& NomPais, QString& NomDpto,
                     QString& NomMpio, QString& NomLoca);
    // Asks the server's "DiviPol" for the codes (Null sent as 0) and writes answer element i,
    // as text, into field pArrCampos[i] of pDataset (which is in edit or insert state). A
    // non-zero result raises the server's error text.
    static void DiviPol(SDCOMConnection* pDcomCnction, TDataSet* pDataset, const std::vector<Variant>& pArrValores,
                        const QStringList& pArrCampos);

    // The look-up datasets of the resource.
    SClientDataSet* QryPais() const;
    SClientDataSet* QryDpto() const;
    SClientDataSet* QryMpio() const;
    SClientDataSet* QryLoca() const;

private:
    SClientDataSet* lookupDataSet(const QString& name) const;
};
