// What resources may say about the direct connection and its queries.
#include "data/SDatabase.h"
#include "data/SQuery.h"
#include "data/TADQuery.h"
#include "vcl/ClassRegistry.h"

namespace {

// Makes a property setter from a pointer to an event field, so one template serves the event
// fields of different classes. The handler is taken by value and moved in, replacing the earlier
// one.
template <class C, class E>
auto eventSetter(E C::*member)
{
    return [member](C& object, E handler) { object.*member = std::move(handler); };
}

// The text is parsed at once, so that `Params = < item ... >` read next describes the
// parameters of this text.
template <class Q>
auto sqlSetter()
{
    // Q needs SQL() and Params(), which both query classes offer. The new lines replace the old
    // text; given "select * from T" and "where ID = :ID", the closing Params() call leaves one
    // parameter, ID, ready for its item.
    return [](Q& q, const QStringList& lines) {
        q.SQL().Clear();
        for (const QString& line : lines)
            q.SQL().Add(line);
        q.Params();
    };
}

template <class Q>
auto sqlGetter()
{
    // SQL() has no const form, hence the cast; the list is only read, and the caller gets a copy
    // of its lines.
    return [](const Q& q) { return QStringList(const_cast<Q&>(q).SQL().Items()); };
}

} // namespace

VELMOR_REGISTER_CLASS(SDatabase, c)
{
    // Lambdas stand in for method pointers because Params() returns the list itself, while the
    // property deals in plain lines.
    c.Property("Params", [](const SDatabase& d) { return QStringList(d.Params().Items()); },
               [](SDatabase& d, const QStringList& lines) {
                   // Cleared first, so settings absent from the new lines fall back to their
                   // defaults instead of lingering. This includes DriverID, which DriverName reads
                   // from the same list.
                   d.Params().Clear();
                   for (const QString& line : lines)
                       d.Params().Add(line);
               })
        .Property("Connected", &SDatabase::Connected, &SDatabase::SetConnected)
        .Property("LoginPrompt", &SDatabase::LoginPrompt, &SDatabase::SetLoginPrompt)
        .Property("DriverName", &SDatabase::DriverName, &SDatabase::SetDriverName)
        .Property("STransac", &SDatabase::STransac, &SDatabase::SetSTransac)
        .Property("SIsolationLevel", &SDatabase::SIsolationLevel, &SDatabase::SetSIsolationLevel)
        .Property("BeforeConnect", nullptr, eventSetter(&SDatabase::BeforeConnect))
        .Property("AfterConnect", nullptr, eventSetter(&SDatabase::AfterConnect))
        .Property("BeforeDisconnect", nullptr, eventSetter(&SDatabase::BeforeDisconnect))
        .Property("AfterDisconnect", nullptr, eventSetter(&SDatabase::AfterDisconnect));
}

VELMOR_REGISTER_CLASS(SQuery, c)
{
    // Params is registered as an object, so its items are read into the existing collection. SQL
    // has to come before it in a resource, since setting the text is what creates the parameters.
    c.Property("Database", &SQuery::Database, &SQuery::SetDatabase)
        .Property("SQL", sqlGetter<SQuery>(), sqlSetter<SQuery>())
        .Object("Params", &SQuery::ParamsCollection);
}

VELMOR_REGISTER_CLASS(TADQuery, c)
{
    // Shares the SQL templates with SQuery, so the same order of SQL before Params holds, but the
    // link to the SDatabase is named Connection here.
    c.Property("Connection", &TADQuery::Connection, &TADQuery::SetConnection)
        .Property("SQL", sqlGetter<TADQuery>(), sqlSetter<TADQuery>())
        .Object("Params", &TADQuery::ParamsCollection)
        .Property("CachedUpdates", &TADQuery::CachedUpdates, &TADQuery::SetCachedUpdates)
        .Property("UpdateTableName", &TADQuery::UpdateTableName, &TADQuery::SetUpdateTableName)
        .Property("KeyFields", &TADQuery::KeyFields, &TADQuery::SetKeyFields)
        .Property("AutoIncField", &TADQuery::AutoIncField, &TADQuery::SetAutoIncField)
        .Property("ServerAutoInc", &TADQuery::ServerAutoInc, &TADQuery::SetServerAutoInc);
}
