// TDtmGnLibre: requery of parameterised datasets and the political-division look-ups.
#include "gnlibre/UGnLibre.h"

#include "data/SQuery.h"
#include "data/TField.h"
#include "remote/SClientDataSet.h"
#include "remote/SDCOMConnection.h"
#include "remote/TAppServer.h"
#include "rtl/Exception.h"

// Reopens parameterised datasets when their values change and turns political-division codes into
// names. The ReConsultar overloads share one template, which compares the values with the current
// parameters, assigns them by type and opens the dataset only when needed. LocalQuerys searches
// four look-up datasets that stay open in the module, so its later calls work on rows already
// loaded. DiviPol instead asks the application server on each call and writes the answer into the
// caller's dataset.
VELMOR_REGISTER_CLASS(TDtmGnLibre, c) {}

TDtmGnLibre::TDtmGnLibre(TComponent* owner) : TDataModule(owner) {}

TDtmGnLibre::~TDtmGnLibre() = default;

namespace {

// Whether the dataset already holds these values; Empty and Null never match, and neither does
// an empty list. A value past the last parameter raises the list's index error.
bool valuesMatch(const TParams& params, const std::vector<Variant>& values)
{
    if (values.empty())
        return false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Variant& value = values[i];
        if (value.IsEmptyOrNull())
            return false;
        // Only the positions in the list are compared; a change to a parameter beyond it does not
        // by itself cause a requery.
        if (!(params.Items(int(i)).Value() == value))
            return false;
    }
    return true;
}

void assignByValueType(TParam& param, const Variant& value)
{
    // Without a declared type handled by assign, the value's own type decides which setter is
    // used.
    switch (value.BaseType()) {
    case varSmallint:
        param.SetAsSmallInt(value.ToInt());
        break;
    case varInteger: case varShortInt: case varByte: case varWord: case varLongWord: case varUInt64:
        param.SetAsInteger(value.ToInt());
        break;
    case varSingle: case varDouble: case varCurrency:
        param.SetAsFloat(value.ToDouble());
        break;
    case varDate:
        param.SetAsDateTime(value.ToDouble());
        break;
    case varOleStr: case 0x0048: case 0x004A: case varString: case varUString:
        param.SetAsString(value.ToString());
        break;
    default:
        // Booleans, 64-bit integers and the rest go in as they are.
        param.SetValue(value);
        break;
    }
}

void assign(TParam& param, const Variant& value)
{
    // The declared parameter type takes precedence over the value's type, so a number meant for an
    // ftString parameter is sent as text.
    switch (param.DataType()) {
    case ftString:
        param.SetAsString(value.ToString());
        break;
    case ftSmallint:
        param.SetAsSmallInt(value.ToInt());
        break;
    case ftInteger: case ftWord: case ftLongWord: case ftShortint: case ftByte:
        param.SetAsInteger(value.ToInt());
        break;
    case ftFloat: case ftCurrency: case ftSingle:
        param.SetAsFloat(value.ToDouble());
        break;
    case ftDate:
        param.SetAsDate(value.ToDouble());
        break;
    case ftDateTime:
        param.SetAsDateTime(value.ToDouble());
        break;
    default:
        assignByValueType(param, value);
        break;
    }
}

// Works for both dataset classes because it uses only members they share. With parameters 1 and 5
// loaded, the values 1 and 5 just return to the first row, 1 and 6 reopen the dataset, and 1 and
// Null reopen it with the second parameter still 5.
template <class DataSet>
void reConsultar(DataSet* query, const std::vector<Variant>& values, bool force)
{
    TParams& params = query->Params();
    // The comparison runs last, only for an open dataset that is not being forced.
    if (force || !query->Active() || !valuesMatch(params, values)) {
        query->Close();
        for (std::size_t i = 0; i < values.size(); ++i) {
            // An empty or Null value does not clear its parameter, which keeps what it held
            // before.
            if (!values[i].IsEmptyOrNull())
                assign(params.Items(int(i)), values[i]);
        }
        // Covers the whole parameter list, not just the values passed in. A missing input stops
        // here with the dataset already closed, and the message counts parameters from 1.
        for (int i = 0; i < params.Count(); ++i) {
            const TParam& param = params.Items(i);
            if (param.ParamType() == ptInput && param.IsNull())
                throw Exception(QStringLiteral("No se ha asignado el parámetro %1 de la consulta %2")
                                    .arg(i + 1)
                                    .arg(query->Name()));
        }
        query->Open();
    }
    // Runs even when nothing was reopened, so callers find the cursor on the first row in both
    // cases.
    if (query->Active() && !query->IsEmpty())
        query->First();
}

} // namespace

void TDtmGnLibre::ReConsultar(SClientDataSet* pQry, const std::vector<Variant>& pArrValores)
{
    reConsultar(pQry, pArrValores, false);
}

void TDtmGnLibre::ReConsultar(SQuery* pQry, const std::vector<Variant>& pArrValores)
{
    reConsultar(pQry, pArrValores, false);
}

void TDtmGnLibre::ReConsultar(SClientDataSet* pQry, const std::vector<Variant>& pArrValores, bool pBoForzar)
{
    // Forcing fetches the rows again even for unchanged values, which is how a caller sees data
    // modified since the last opening.
    reConsultar(pQry, pArrValores, pBoForzar);
}

void TDtmGnLibre::ReConsultar(SQuery* pQry, const std::vector<Variant>& pArrValores, bool pBoForzar)
{
    reConsultar(pQry, pArrValores, pBoForzar);
}

SClientDataSet* TDtmGnLibre::lookupDataSet(const QString& name) const
{
    // The cast gives null both for a missing component and for one of another class, so the
    // accessors below either return a usable dataset or raise.
    auto* dataset = dynamic_cast<SClientDataSet*>(FindComponent(name));
    if (!dataset)
        throw EComponentError(QStringLiteral("%1: the look-up dataset %2 is missing from the resource").arg(Name(), name));
    return dataset;
}

SClientDataSet* TDtmGnLibre::QryPais() const { return lookupDataSet(QStringLiteral("QryPais")); }
SClientDataSet* TDtmGnLibre::QryDpto() const { return lookupDataSet(QStringLiteral("QryDpto")); }
SClientDataSet* TDtmGnLibre::QryMpio() const { return lookupDataSet(QStringLiteral("QryMpio")); }
SClientDataSet* TDtmGnLibre::QryLoca() const { return lookupDataSet(QStringLiteral("QryLoca")); }

void TDtmGnLibre::LocalQuerys(SDCOMConnection* DComConnection, const Variant& Pais, const Variant& Dpto,
                              const Variant& Mpio, const Variant& Loca, QString& NomPais, QString& NomDpto,
                              QString& NomMpio, QString& NomLoca)
{
    // All four are resolved before anything is opened, so a missing one raises with no dataset or
    // output touched.
    SClientDataSet* const datasets[] = {QryPais(), QryDpto(), QryMpio(), QryLoca()};
    // Loaded once per module life and searched in memory afterwards.
    for (SClientDataSet* dataset : datasets) {
        // The connection matters only to datasets not yet open; a later call with a different one
        // still searches the rows loaded first.
        if (!dataset->Active()) {
            dataset->SetRemoteServer(DComConnection);
            dataset->SetProviderName(QStringLiteral("DtsPTemporal"));
            dataset->Open();
        }
    }
    const QString missing = QStringLiteral("NO EXISTE");
    // Codes are searched together with those of the levels above them, so the same code under
    // another parent does not match. These levels read their name from nom_mpio, the country from
    // nom_pais.
    const auto name = [&](SClientDataSet* dataset, const QString& keys, const Variant& codes) {
        return dataset->Locate(keys, codes) ? dataset->FieldByName(QStringLiteral("nom_mpio"))->AsString() : missing;
    };
    const QString pais = datasets[0]->Locate(QStringLiteral("cod_pais"), Pais)
        ? datasets[0]->FieldByName(QStringLiteral("nom_pais"))->AsString()
        : missing;
    const QString dpto = name(datasets[1], QStringLiteral("cod_pais;cod_dpto"), VarArrayOf({Pais, Dpto}));
    const QString mpio = name(datasets[2], QStringLiteral("cod_pais;cod_dpto;cod_mpio"), VarArrayOf({Pais, Dpto, Mpio}));
    QString loca;
    // Null gives an empty name without a search. A code of 0 that is not found also gives an empty
    // name, while 7 not found gives "NO EXISTE".
    if (!Loca.IsNull()) {
        if (datasets[3]->Locate(QStringLiteral("cod_pais;cod_dpto;cod_mpio;cod_loca"), VarArrayOf({Pais, Dpto, Mpio, Loca})))
            loca = datasets[3]->FieldByName(QStringLiteral("nom_mpio"))->AsString();
        else if (!(Loca == Variant(0)))
            loca = missing;
    }
    // The outputs are assigned last, so an exception in the searches leaves the caller's strings
    // unchanged.
    NomPais = pais;
    NomDpto = dpto;
    NomMpio = mpio;
    NomLoca = loca;
}

void TDtmGnLibre::DiviPol(SDCOMConnection* pDcomCnction, TDataSet* pDataset, const std::vector<Variant>& pArrValores,
                          const QStringList& pArrCampos)
{
    std::vector<Variant> request;
    request.reserve(pArrValores.size());
    for (const Variant& value : pArrValores)
        request.push_back(value.IsNull() ? Variant(quint8(0)) : value);
    Variant pDataIn = Variant::ArrayOf(request);
    Variant pDataOut = Variant::ArrayOf(std::vector<Variant>());
    Variant pStError = Variant(QString());
    // The output array and the error text are filled by the call. A nonzero result means failure,
    // and the text becomes the exception's message before the dataset is touched.
    const int result = pDcomCnction->AppServer().Invoke(QStringLiteral("DiviPol"), pDataIn, pDataOut, pStError);
    if (result != 0)
        throw Exception(VarToStr(pStError));
    // Results pair with field names by position, counted from the array's low bound, so the server
    // must return at least as many values as there are names. The dataset must already accept
    // field changes, as it is neither put into edit mode nor posted here.
    for (int i = 0; i < pArrCampos.size(); ++i)
        pDataset->FieldByName(pArrCampos[i])->SetAsString(VarToStr(pDataOut[pDataOut.LowBound() + i]));
}
