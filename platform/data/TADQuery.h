#pragma once
// The cached-updates query: a query whose posted rows are written to one table of its
// connection. With CachedUpdates on, every post (and delete) goes into a change log instead;
// ApplyUpdates writes the log in one transaction and CommitUpdates empties it.
//
// Typical use is a statement that returns no rows ("SELECT ... FROM GN_DLOGE WHERE 1 = 0") to
// learn the columns, then Append / field values / Post for each new row, and ApplyUpdates.
// The statements built for applying name only the dataset's columns and the update table
// (checked to be plain identifiers) and carry every value as a bound parameter.
//
// An auto-increment column (AutoIncField, or a persistent TAutoIncField) is numbered by the
// server: it is left out of the INSERT and the client may not set it; the number the server
// gave comes back into the row (SQLite and PostgreSQL). SetServerAutoInc(false)
// makes it an ordinary column that the client assigns and the INSERT sends.
#include "data/TDataSet.h"
#include "data/TParams.h"
#include "data/TParamsCollection.h"
#include "rtl/TStringList.h"

#include <QStringList>
#include <map>
#include <memory>
#include <vector>

class QSqlQuery;
class SDatabase;
class SqlCommand;

class TADQuery : public TDataSet {
    VELMOR_CLASS(TADQuery, TDataSet)
    explicit TADQuery(TComponent* owner = nullptr);
    ~TADQuery() override;

    SDatabase* Connection() const;
    void SetConnection(SDatabase* connection);   // closes the query when it changes

    TStringList& SQL();
    TParams& Params();
    // The resource face of Params (`Params = < item ... >`).
    TParamsCollection* ParamsCollection() const { return m_paramsCollection.get(); }
    TParam& ParamByName(const QString& name) { return Params().ParamByName(name); }
    void ExecSQL();
    int RowsAffected() const;

    bool CachedUpdates() const { return m_cachedUpdates; }
    // Switching it off with changes pending raises EDatabaseError.
    void SetCachedUpdates(bool cached);

    // The table written to; empty: the first table after FROM in the statement.
    const QString& UpdateTableName() const { return m_updateTable; }
    void SetUpdateTableName(const QString& table) { m_updateTable = table; }
    // ';'-separated columns that find a row for UPDATE and DELETE; empty: every non-blob column
    // with its original value.
    const QString& KeyFields() const { return m_keyFields; }
    void SetKeyFields(const QString& names) { m_keyFields = names; }

    // The auto-increment column; empty: the first persistent field of type ftAutoInc.
    QString AutoIncField() const;
    void SetAutoIncField(const QString& fieldName);
    bool ServerAutoInc() const { return m_serverAutoInc; }
    void SetServerAutoInc(bool serverNumbers);

    // Changes in the log, applied or not, until CommitUpdates.
    int ChangeCount() const { return int(m_changes.size()); }
    bool UpdatesPending() const { return !m_changes.empty(); }
    // Writes the changes not yet applied, in order, in one transaction (a savepoint when the
    // connection already has one). A change that fails is counted and stays to be applied
    // again; when the count exceeds maxErrors (-1: no limit) the apply stops and everything it
    // wrote is rolled back. Otherwise it commits, and the changes written are not sent again.
    // Returns the number of errors; UpdateErrors() holds their messages ("Insert of row 2: ...",
    // rows counted from 1 in the order they entered the dataset).
    int ApplyUpdates(int maxErrors = -1);
    // Empties the change log.
    void CommitUpdates();
    // The values (in FieldDefs order) of the rows whose insert no apply has written yet.
    std::vector<std::vector<Variant>> PendingInserts() const;
    const QStringList& UpdateErrors() const { return m_updateErrors; }

protected:
    void InternalOpen(TFieldDefs& defs, RecordStore& rows) override;
    void InternalClose() override;
    void InternalPost(std::vector<Variant>& values, int row) override;
    void InternalDelete(int row) override;

private:
    enum class ChangeKind { Insert, Modify, Delete };
    struct Change {
        ChangeKind kind;
        int row;                         // in Records(); for an insert, the row the post added
        std::vector<Variant> original;   // before the first modification, or deleted values
        bool applied = false;            // written by a committed ApplyUpdates
    };

    Change* changeFor(int row);
    int autoIncColumn() const;
    void checkAutoInc(const std::vector<Variant>& values, const std::vector<Variant>* original) const;
    QString tableName();
    // Prepared statements of one apply, by text. They must outlive the rollback of a failed
    // change: PostgreSQL cannot free a statement inside an aborted transaction.
    using Statements = std::map<QString, std::unique_ptr<QSqlQuery>>;
    // Runs one change's statement; raises EDatabaseError with the driver's reason. An insert
    // returns the number the server gave the auto-increment column (Empty when none or unknown).
    Variant write(Statements& statements, ChangeKind kind, const std::vector<Variant>& values,
                  const std::vector<Variant>& original);
    // Writes one change at once (CachedUpdates off), in a transaction or savepoint of its own.
    Variant writeNow(ChangeKind kind, const std::vector<Variant>& values, const std::vector<Variant>& original);
    void runPlain(const QString& sql);
    // A unit of writing: a transaction of its own when none is open, else the named savepoint
    // in the caller's transaction. beginWork returns whether the transaction is its own.
    bool beginWork(const QString& savepoint);
    void commitWork(bool own, const QString& savepoint);
    void rollbackWork(bool own, const QString& savepoint);

    std::unique_ptr<SqlCommand> m_command;
    std::unique_ptr<TParamsCollection> m_paramsCollection;
    bool m_cachedUpdates = false;
    QString m_updateTable;
    QString m_keyFields;
    QString m_autoIncField;
    bool m_serverAutoInc = true;
    std::vector<Change> m_changes;
    QStringList m_updateErrors;
};
