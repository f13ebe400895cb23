#pragma once
// The application server's client dataset: Open sends its provider name, command text (when
// it has one) and parameters to the RemoteServer's server in one request and holds the rows
// that come back, with the data layer's persistent, calculated and lookup fields.
//
// The SQL lines and the command text stay in step. Setting CommandText replaces the lines (split
// at CR LF, CR or LF) and reads back exactly as written, so a text kept and restored (a design
// query, a grouped statement) never changes on the way. Changing the lines through SQL() makes
// the text the lines, each followed by CR LF: an added line extends the text the next Open
// sends; clearing the lines empties it.
#include "data/TClientDataSet.h"
#include "data/TParams.h"
#include "rtl/TStringList.h"
#include "vcl/TCollection.h"

#include <QString>
#include <QStringList>

class SDCOMConnection;

class SClientDataSet : public TClientDataSet {
    VELMOR_CLASS(SClientDataSet, TClientDataSet)
    explicit SClientDataSet(TComponent* owner);
    ~SClientDataSet() override;

    SDCOMConnection* RemoteServer() const { return m_remoteServer; }
    void SetRemoteServer(SDCOMConnection* server);
    const QString& ProviderName() const { return m_providerName; }
    void SetProviderName(const QString& name);

    QString CommandText() const;
    void SetCommandText(const QString& text);
    TStringList& SQL() { return m_sql; }
    const TStringList& SQL() const { return m_sql; }
    QStringList SQLLines() const { return QStringList(m_sql.Items()); }
    void SetSQLLines(const QStringList& lines);

    // Parameters by name and position. Open adds, untyped and empty, every parameter that the
    // command text names and that is not declared yet; an unassigned one is sent as Null.
    TParams& Params() { return m_params; }
    const TParams& Params() const { return m_params; }
    TParam& ParamByName(const QString& name) { return m_params.ParamByName(name); }
    // The resource's `Params` collection (TParamItem): read into Params() when loading ends,
    // a declared parameter taking the item's type and kind.
    TCollection* ParamItems() { return &m_paramItems; }

    // The maker's properties, sent with each request: the company the provider works on (0: the
    // session's) and whether it fills the audit fields.
    int Company() const { return m_company; }
    void SetCompany(int company) { m_company = company; }
    bool SAuditFields() const { return m_auditFields; }
    void SetSAuditFields(bool on) { m_auditFields = on; }

protected:
    // Without a remote server and provider the dataset behaves as TClientDataSet (a packet or
    // CreateDataSet); with them, a failure raises EDatabaseError with the server's message.
    void InternalOpen(TFieldDefs& defs, RecordStore& rows) override;
    void Notification(TComponent* component, TOperation operation) override;
    void Loaded() override;

private:
    SDCOMConnection* m_remoteServer = nullptr;
    QString m_providerName;
    TStringList m_sql;
    QString m_text;               // the text as last written ...
    QList<QString> m_textLines;   // ... and the lines it made; lines changed since make the text
    TParams m_params;
    TCollection m_paramItems;
    int m_company = 0;
    bool m_auditFields = false;
};
