// TADQuery, the cached-updates query: appended rows wait in the change log, ApplyUpdates
// writes them in one transaction under a maximum error count, CommitUpdates empties the log,
// and an auto-increment column is numbered by the server or, when switched off, by the client.
#include "SqlTestSupport.h"

#include "data/TADQuery.h"
#include "data/TAutoIncField.h"
#include "data/TField.h"
#include "data/TMemoField.h"
#include "rtl/DateTime.h"

using sqltest::SqlDriverTest;

namespace {

class SqlCachedUpdatesTest : public SqlDriverTest {
protected:
    void SetUp() override
    {
        SqlDriverTest::SetUp();
        if (IsSkipped())
            return;
        db().ExecSQL(QStringLiteral("CREATE TABLE gn_cormt (cod_empr INTEGER NOT NULL, nom_tabl VARCHAR(30) NOT NULL,"
                                    " rmt_maxi INTEGER, PRIMARY KEY (cod_empr, nom_tabl))"));
        db().ExecSQL(QStringLiteral("CREATE TABLE gn_dloge (rmt_erro %1, act_hora TIMESTAMP NOT NULL, txt_erro TEXT)")
                         .arg(autoIncColumn()));
        q.SetName(QStringLiteral("QryCache"));
        q.SetConnection(&db());
        q.SetCachedUpdates(true);
    }

    void append(int empr, const QString& tabl, int maxi)
    {
        q.Append();
        q.FieldByName(QStringLiteral("COD_EMPR"))->SetAsInteger(empr);
        q.FieldByName(QStringLiteral("NOM_TABL"))->SetAsString(tabl);
        q.FieldByName(QStringLiteral("RMT_MAXI"))->SetAsInteger(maxi);
        q.Post();
    }

    int valueOf(const QString& sql)
    {
        QSqlDatabase c = db().Connection();
        QSqlQuery s(c);
        if (!s.exec(sql) || !s.next())
            throw EDatabaseError(s.lastError().text());
        return s.value(0).toInt();
    }

    TADQuery q;
};

TEST_P(SqlCachedUpdatesTest, AppendedRowsWaitForApplyAndStayLoggedUntilCommit)
{
    q.SQL().SetText(QStringLiteral("SELECT cod_empr, nom_tabl, rmt_maxi FROM gn_cormt WHERE 1 = 0"));
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_EQ(q.FieldCount(), 3);
    append(1, QStringLiteral("GN_DLOGF"), 10);
    append(1, QStringLiteral("x'); DROP TABLE gn_cormt; --"), 11);
    append(2, QStringLiteral("GN_DLOGE"), 12);
    EXPECT_EQ(q.ChangeCount(), 3);
    EXPECT_EQ(count(QStringLiteral("gn_cormt")), 0);

    EXPECT_EQ(q.ApplyUpdates(-1), 0);
    EXPECT_EQ(count(QStringLiteral("gn_cormt")), 3);
    EXPECT_EQ(valueOf(QStringLiteral("SELECT rmt_maxi FROM gn_cormt WHERE nom_tabl = 'x''); DROP TABLE gn_cormt; --'")), 11);
    // Applied but not committed: still counted, never written twice.
    EXPECT_EQ(q.ChangeCount(), 3);
    EXPECT_EQ(q.ApplyUpdates(-1), 0);
    EXPECT_EQ(count(QStringLiteral("gn_cormt")), 3);
    q.CommitUpdates();
    EXPECT_EQ(q.ChangeCount(), 0);
    EXPECT_EQ(q.RecordCount(), 3);
}

TEST_P(SqlCachedUpdatesTest, ApplyCountsErrorsAndRollsBackPastTheLimit)
{
    struct Case { int maxErrors; int errors; int rowsAfter; };
    // Four rows of which the second and fourth collide with rows already there.
    const Case cases[] = {{-1, 2, 4}, {2, 2, 4}, {1, 2, 2}, {0, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxErrors);
        db().ExecSQL(QStringLiteral("DELETE FROM gn_cormt"));
        db().ExecSQL(QStringLiteral("INSERT INTO gn_cormt VALUES (1, 'B', 0), (1, 'D', 0)"));
        q.Close();
        q.SQL().SetText(QStringLiteral("SELECT cod_empr, nom_tabl, rmt_maxi FROM gn_cormt WHERE 1 = 0"));
        q.Open();
        for (const char* t : {"A", "B", "C", "D"})
            append(1, QLatin1String(t), 1);

        EXPECT_EQ(q.ApplyUpdates(c.maxErrors), c.errors);
        ASSERT_EQ(q.UpdateErrors().size(), c.errors);
        EXPECT_TRUE(q.UpdateErrors()[0].startsWith(QStringLiteral("Insert of row 2: "))) << q.UpdateErrors()[0].toStdString();
        EXPECT_EQ(count(QStringLiteral("gn_cormt")), c.rowsAfter);
        EXPECT_EQ(q.ChangeCount(), 4);
        EXPECT_FALSE(db().InTransaction());
    }

    // After a committed apply with errors only the failed rows are tried again.
    db().ExecSQL(QStringLiteral("DELETE FROM gn_cormt"));
    db().ExecSQL(QStringLiteral("INSERT INTO gn_cormt VALUES (1, 'B', 0), (1, 'D', 0)"));
    q.Close();
    q.Open();
    for (const char* t : {"A", "B", "C", "D"})
        append(1, QLatin1String(t), 1);
    ASSERT_EQ(q.ApplyUpdates(-1), 2);
    db().ExecSQL(QStringLiteral("DELETE FROM gn_cormt WHERE rmt_maxi = 0"));
    EXPECT_EQ(q.ApplyUpdates(-1), 0);
    EXPECT_EQ(count(QStringLiteral("gn_cormt")), 4);

    // Inside the caller's transaction the apply neither commits nor ends it, and past its
    // limit it undoes only its own writes.
    q.CommitUpdates();
    append(3, QStringLiteral("E"), 1);
    append(1, QStringLiteral("A"), 1);   // collides
    db().StartTransaction();
    db().ExecSQL(QStringLiteral("INSERT INTO gn_cormt VALUES (9, 'CALLER', 0)"));
    EXPECT_EQ(q.ApplyUpdates(0), 1);
    EXPECT_TRUE(db().InTransaction());
    EXPECT_EQ(count(QStringLiteral("gn_cormt")), 5);   // the caller's row, not E
    EXPECT_EQ(q.ApplyUpdates(-1), 1);
    EXPECT_EQ(count(QStringLiteral("gn_cormt")), 6);   // E now, within the caller's transaction
    db().Rollback();
    EXPECT_EQ(count(QStringLiteral("gn_cormt")), 4);
}

TEST_P(SqlCachedUpdatesTest, AutoIncrementIsNumberedByTheServerOrByTheClient)
{
    q.SQL().SetText(QStringLiteral("SELECT rmt_erro, act_hora, txt_erro FROM gn_dloge WHERE 1 = 0"));
    q.SetAutoIncField(QStringLiteral("RMT_ERRO"));
    q.Open();
    TField* id = q.FieldByName(QStringLiteral("RMT_ERRO"));
    EXPECT_EQ(FieldTypeName(id->DataType()), FieldTypeName(ftAutoInc));
    // A value the client puts in is refused when the row is posted.
    q.Append();
    q.FieldByName(QStringLiteral("RMT_ERRO"))->SetAsInteger(7);
    q.FieldByName(QStringLiteral("ACT_HORA"))->SetAsDateTime(EncodeDate(2024, 5, 1));
    EXPECT_THROW(q.Post(), EDatabaseError);
    q.Cancel();
    EXPECT_EQ(q.ChangeCount(), 0);
    for (const char* text : {"primero", "segundo"}) {
        q.Append();
        q.FieldByName(QStringLiteral("ACT_HORA"))->SetAsDateTime(EncodeDate(2024, 5, 1));
        q.FieldByName(QStringLiteral("TXT_ERRO"))->SetAsString(QLatin1String(text));
        q.Post();
    }
    EXPECT_TRUE(q.FieldByName(QStringLiteral("RMT_ERRO"))->IsNull());
    ASSERT_EQ(q.ApplyUpdates(-1), 0);
    q.CommitUpdates();
    const int first = valueOf(QStringLiteral("SELECT rmt_erro FROM gn_dloge WHERE txt_erro = 'primero'"));
    EXPECT_EQ(valueOf(QStringLiteral("SELECT rmt_erro FROM gn_dloge WHERE txt_erro = 'segundo'")), first + 1);
    // The server's numbers come back into the rows.
    q.First();
    EXPECT_EQ(q.FieldByName(QStringLiteral("RMT_ERRO"))->AsInteger(), first);
    q.Next();
    EXPECT_EQ(q.FieldByName(QStringLiteral("RMT_ERRO"))->AsInteger(), first + 1);

    // Without the cache the post writes at once and shows the number straight away.
    q.SetCachedUpdates(false);
    q.Append();
    q.FieldByName(QStringLiteral("ACT_HORA"))->SetAsDateTime(EncodeDate(2024, 5, 1));
    q.Post();
    EXPECT_EQ(q.FieldByName(QStringLiteral("RMT_ERRO"))->AsInteger(), first + 2);
    q.SetCachedUpdates(true);

    // Switched off, the column is an ordinary one the client fills and the INSERT sends.
    q.Close();
    q.SetServerAutoInc(false);
    q.Open();
    EXPECT_EQ(FieldTypeName(q.FieldByName(QStringLiteral("RMT_ERRO"))->DataType()), FieldTypeName(ftInteger));
    q.Append();
    q.FieldByName(QStringLiteral("RMT_ERRO"))->SetAsInteger(0);
    q.FieldByName(QStringLiteral("ACT_HORA"))->SetAsDateTime(EncodeDate(2024, 5, 2));
    q.Post();
    ASSERT_EQ(q.ApplyUpdates(-1), 0);
    EXPECT_EQ(valueOf(QStringLiteral("SELECT COUNT(*) FROM gn_dloge WHERE rmt_erro = 0")), 1);
}

TEST_P(SqlCachedUpdatesTest, PersistentAutoIncFieldIsRecognisedAndCanBeSwitchedOff)
{
    // As a data module declares it: persistent fields, RMT_ERRO an auto-increment field.
    TAutoIncField rmt(nullptr);
    rmt.SetFieldName(QStringLiteral("RMT_ERRO"));
    rmt.SetDataSet(&q);
    TMemoField txt(nullptr);
    txt.SetFieldName(QStringLiteral("TXT_ERRO"));
    txt.SetDataSet(&q);
    TField* hora = nullptr;
    q.SQL().SetText(QStringLiteral("SELECT rmt_erro, act_hora, txt_erro FROM gn_dloge WHERE 1 = 0"));
    EXPECT_EQ(q.AutoIncField(), QStringLiteral("RMT_ERRO"));
    q.SetServerAutoInc(false);
    EXPECT_FALSE(rmt.ReadOnly());
    q.SetServerAutoInc(true);
    EXPECT_TRUE(rmt.ReadOnly());
    q.Open();
    hora = q.FindField(QStringLiteral("ACT_HORA"));
    EXPECT_EQ(hora, nullptr);   // persistent fields only

    // ACT_HORA has no field, so it goes as null and the NOT NULL column refuses the row.
    q.Append();
    txt.SetAsString(QStringLiteral("sin hora"));
    q.Post();
    EXPECT_EQ(q.ApplyUpdates(-1), 1);
    EXPECT_EQ(count(QStringLiteral("gn_dloge")), 0);
}

TEST_P(SqlCachedUpdatesTest, EditsAndDeletesApplyByKeyAndPostsWriteAtOnceWithoutCache)
{
    db().ExecSQL(QStringLiteral("INSERT INTO gn_cormt VALUES (1, 'A', 5), (1, 'B', 6), (2, 'A', 7)"));
    q.SQL().SetText(QStringLiteral("SELECT cod_empr, nom_tabl, rmt_maxi FROM gn_cormt ORDER BY cod_empr, nom_tabl"));
    q.SetKeyFields(QStringLiteral("COD_EMPR;NOM_TABL"));
    q.Open();
    q.Edit();
    q.FieldByName(QStringLiteral("RMT_MAXI"))->SetAsInteger(50);
    q.Post();
    q.Edit();   // a second edit of the same row stays one change
    q.FieldByName(QStringLiteral("RMT_MAXI"))->SetAsInteger(51);
    q.Post();
    q.Next();
    q.Delete();
    append(3, QStringLiteral("Z"), 9);
    q.Last();
    q.Delete();   // an appended row deleted before the apply is never written
    EXPECT_EQ(q.ChangeCount(), 2);
    EXPECT_EQ(q.ApplyUpdates(0), 0);
    EXPECT_EQ(valueOf(QStringLiteral("SELECT rmt_maxi FROM gn_cormt WHERE cod_empr = 1 AND nom_tabl = 'A'")), 51);
    EXPECT_EQ(count(QStringLiteral("gn_cormt")), 2);

    // A row changed underneath is an error of the apply, not a silent success.
    q.CommitUpdates();
    db().ExecSQL(QStringLiteral("DELETE FROM gn_cormt WHERE cod_empr = 2"));
    q.Last();
    q.Edit();
    q.FieldByName(QStringLiteral("RMT_MAXI"))->SetAsInteger(70);
    q.Post();
    EXPECT_EQ(q.ApplyUpdates(-1), 1);
    EXPECT_TRUE(q.UpdateErrors().value(0).contains(QStringLiteral("Record not found")));
    q.CommitUpdates();

    q.SetCachedUpdates(false);
    append(4, QStringLiteral("N"), 1);
    EXPECT_EQ(valueOf(QStringLiteral("SELECT COUNT(*) FROM gn_cormt WHERE cod_empr = 4")), 1);
    EXPECT_THROW(append(4, QStringLiteral("N"), 2), EDatabaseError);
    q.Cancel();
    EXPECT_EQ(q.ChangeCount(), 0);
}

SQL_DRIVERS(SqlCachedUpdatesTest);

} // namespace
