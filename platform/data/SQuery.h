#pragma once
// A query on a direct connection: SQL lines whose ":NAME" markers become parameters, Open for
// a statement that returns rows (read whole into the dataset), ExecSQL for one that does not.
// The statement is prepared once and reused while its text and connection stay the same.
// The rows are read-only: editing them raises EDatabaseError.
#include "data/TDataSet.h"
#include "data/TParams.h"
#include "data/TParamsCollection.h"
#include "rtl/TStringList.h"

#include <memory>

class SDatabase;
class SqlCommand;

class SQuery : public TDataSet {
    VELMOR_CLASS(SQuery, TDataSet)
    explicit SQuery(TComponent* owner = nullptr);
    ~SQuery() override;

    SDatabase* Database() const;
    // Closes the query when the connection changes.
    void SetDatabase(SDatabase* database);

    // The statement's lines; changing them unprepares the statement at the next use.
    TStringList& SQL();
    // The parameters of the current text, in order of first appearance. A changed text makes
    // them anew (keeping the type and value of the names that stay), so a TParam& held across
    // a change of SQL no longer refers to the query's parameter.
    TParams& Params();
    // The resource face of Params (`Params = < item ... >`).
    TParamsCollection* ParamsCollection() const { return m_paramsCollection.get(); }
    int ParamCount() { return Params().Count(); }
    // Raises EDatabaseError "Parameter '%s' not found".
    TParam& ParamByName(const QString& name) { return Params().ParamByName(name); }

    // Runs a statement that returns no rows; RowsAffected tells how many it changed.
    void ExecSQL();
    // Rows changed by the last ExecSQL, or read by the last Open.
    int RowsAffected() const;

    void Prepare();
    void UnPrepare();
    bool Prepared() const;

protected:
    void InternalOpen(TFieldDefs& defs, RecordStore& rows) override;
    void InternalPost(std::vector<Variant>& values, int row) override;
    void InternalDelete(int row) override;

private:
    std::unique_ptr<SqlCommand> m_command;
    std::unique_ptr<TParamsCollection> m_paramsCollection;
};
