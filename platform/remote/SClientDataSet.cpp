/*
 * Opens a dataset from rows that a server's provider sends back. InternalOpen gathers the provider
 * name, command text, properties and parameters into one request, passes it to the server the
 * connection supplies, then turns the answer's columns into field definitions and its rows into
 * records. Parameters come from two sources: the resource's collection, merged in by Loaded, and
 * the names parsed from the command text at each open. The connection is borrowed, and free
 * notifications keep its pointer from dangling.
 */
#include "remote/SClientDataSet.h"

#include "data/TParamItem.h"
#include "remote/SDCOMConnection.h"
#include "remote/TAppServer.h"
#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"
#include "vcl/ResourceLoader.h"

VELMOR_REGISTER_CLASS(SClientDataSet, c)
{
    c.Property("RemoteServer", &SClientDataSet::RemoteServer, &SClientDataSet::SetRemoteServer);
    c.Property("ProviderName", &SClientDataSet::ProviderName, &SClientDataSet::SetProviderName);
    c.Property("CommandText", &SClientDataSet::CommandText, &SClientDataSet::SetCommandText);
    c.Property("SQL", &SClientDataSet::SQLLines, &SClientDataSet::SetSQLLines);
    c.Property("Company", &SClientDataSet::Company, &SClientDataSet::SetCompany);
    c.Property("SAuditFields", &SClientDataSet::SAuditFields, &SClientDataSet::SetSAuditFields);
    c.Object("Params", [](const SClientDataSet& o) -> TPersistent* {
        return const_cast<SClientDataSet&>(o).ParamItems();
    });
}

SClientDataSet::SClientDataSet(TComponent* owner) : TClientDataSet(owner), m_paramItems(TParamItem::StaticClass()) {}

SClientDataSet::~SClientDataSet()
{
    // Withdraws the free notification, so the connection does not later notify a freed dataset.
    SetRemoteServer(nullptr);
}

void SClientDataSet::SetRemoteServer(SDCOMConnection* server)
{
    if (server == m_remoteServer)
        return;
    if (m_remoteServer)
        m_remoteServer->RemoveFreeNotification(this);
    m_remoteServer = server;
    if (server)
        server->FreeNotification(this);
}

void SClientDataSet::SetProviderName(const QString& name)
{
    m_providerName = name;
}

QString SClientDataSet::CommandText() const
{
    // The stored text counts only while the lines equal the snapshot. After SetCommandText("a\nb")
    // this returns "a\nb"; once "c" is added the lists differ and the joined lines are returned.
    return m_sql.Items() == m_textLines ? m_text : m_sql.Text();
}

void SClientDataSet::SetCommandText(const QString& text)
{
    m_sql.SetText(text);
    m_text = text;
    m_textLines = m_sql.Items();
}

void SClientDataSet::SetSQLLines(const QStringList& lines)
{
    // The snapshot stays untouched, so assigning the same lines again still yields the text as
    // last written.
    m_sql.Clear();
    for (const QString& line : lines)
        m_sql.Add(line);
}

void SClientDataSet::Notification(TComponent* component, TOperation operation)
{
    TClientDataSet::Notification(component, operation);
    // The connection is going away, so the pointer is just dropped.
    if (operation == TOperation::opRemove && component == m_remoteServer)
        m_remoteServer = nullptr;
}

void SClientDataSet::Loaded()
{
    for (int i = 0; i < m_paramItems.Count(); ++i) {
        const auto* item = m_paramItems.ItemsAs<TParamItem>(i);
        if (item->Name().trimmed().isEmpty())
            throw EDatabaseError(QStringLiteral("%1: Params[%2] has no name").arg(Name()).arg(i));
        TParam* p = m_params.FindParam(item->Name());
        // An existing parameter is reused, so of two items with one name the later sets the type
        // and kind.
        if (!p)
            p = &m_params.CreateParam(item->DataType(), item->Name(), item->ParamType());
        p->SetDataType(item->DataType());
        p->SetParamType(item->ParamType());
    }
    // Last: an Active set by the resource opens with the parameters in place.
    TClientDataSet::Loaded();
}

void SClientDataSet::InternalOpen(TFieldDefs& defs, RecordStore& rows)
{
    // A remote server named in a resource whose root is not loaded yet: say where.
    CheckPendingReferences(this);
    // Only the absence of both means a plain client dataset; one without the other raises below.
    if (!m_remoteServer && m_providerName.isEmpty()) {
        TClientDataSet::InternalOpen(defs, rows);
        return;
    }
    if (!m_remoteServer || m_providerName.trimmed().isEmpty())
        DatabaseError(QStringLiteral("Missing data provider or data packet"));

    TProviderRequest request;
    request.ProviderName = m_providerName;
    request.CommandText = CommandText();
    request.Company = m_company;
    request.AuditFields = m_auditFields;
    if (!request.CommandText.trimmed().isEmpty())
        m_params.ParseSQL(request.CommandText, true);
    else
        request.CommandText.clear();
    for (const TParam& p : m_params)
        request.Params.push_back(TProviderParam{p.Name(), p.DataType(), p.Bound() ? p.Value() : Variant::Null()});

    TProviderResult result;
    try {
        // AppServer may connect first, so a failed connection also surfaces as EDatabaseError.
        result = m_remoteServer->AppServer().Provide(request);
    } catch (const EDatabaseError&) {
        throw;
    } catch (const Exception& e) {
        throw EDatabaseError(e.Message());
    }

    // Reached only once the answer is complete, so a failed request leaves defs and rows
    // untouched.
    defs.Clear();
    for (const TProviderColumn& c : result.Columns)
        defs.Add(c.Name, c.Type, c.Size, c.Required);
    rows.Reset(int(result.Columns.size()));
    rows.Reserve(int(result.Rows.size()));
    for (std::vector<Variant>& row : result.Rows)
        rows.AppendRow(std::move(row));
}
