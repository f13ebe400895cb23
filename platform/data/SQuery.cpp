/*
 * Passes the dataset's work to one SqlCommand, which holds the connection, text, parameters and
 * prepared statement. Opening the dataset arrives at InternalOpen, which fills field definitions
 * and rows together; ExecSQL runs the same command without touching either.
 */
#include "data/SQuery.h"

#include "data/SDatabase.h"
#include "data/SqlCommand_p.h"

// The collection is built on the command's parameters, so m_command has to stay declared before
// m_paramsCollection in the class.
SQuery::SQuery(TComponent* owner) : TDataSet(owner),
      m_command(std::make_unique<SqlCommand>()),
      m_paramsCollection(std::make_unique<TParamsCollection>(m_command->params()))
{
}

SQuery::~SQuery() = default;

SDatabase* SQuery::Database() const
{
    return m_command->database();
}

void SQuery::SetDatabase(SDatabase* database)
{
    if (database == m_command->database())
        return;
    // Closed first, so rows read over the old connection do not stay open under the new one.
    Close();
    m_command->setDatabase(database);
}

TStringList& SQuery::SQL()
{
    return m_command->sql();
}

TParams& SQuery::Params()
{
    return m_command->params();
}

void SQuery::ExecSQL()
{
    m_command->exec(ErrorPrefix());
}

int SQuery::RowsAffected() const
{
    return m_command->rowsAffected();
}

void SQuery::Prepare()
{
    m_command->prepare(ErrorPrefix());
}

void SQuery::UnPrepare()
{
    m_command->unprepare();
}

bool SQuery::Prepared() const
{
    return m_command->prepared();
}

void SQuery::InternalOpen(TFieldDefs& defs, RecordStore& rows)
{
    m_command->open(defs, rows, ErrorPrefix());
}

void SQuery::InternalPost(std::vector<Variant>&, int)
{
    DatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
}

void SQuery::InternalDelete(int)
{
    DatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
}
