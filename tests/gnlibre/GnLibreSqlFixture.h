#pragma once
// The data module on a real database: SQLite on a fresh file, or PostgreSQL in a schema of the
// test's own (see data/SqlTestSupport.h). The log, flag and counter tables are created as the
// suite's schema has them; DBGnLibre and the log connection both reach the test's database.
#include "GnLibreTestSupport.h"

#include "data/SDatabase.h"
#include "data/SqlTestSupport.h"
#include "gnlibre/UGnLibre.h"
#include "vcl/TApplication.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <memory>

namespace gnlibretest {

class GnLibreSqlTest : public sqltest::SqlDriverTest {
protected:
    void SetUp() override
    {
        sqltest::SqlDriverTest::SetUp();
        if (IsSkipped())
            return;
        const QString ai = autoIncColumn();
        for (const QString& ddl : {
                 QStringLiteral("CREATE TABLE GN_DLOGE (ACT_USUA VARCHAR(8) NOT NULL, ACT_HORA TIMESTAMP NOT NULL, "
                                "ACT_ESTA CHAR(1) NOT NULL, COD_EMPR SMALLINT NOT NULL, RMT_LOGP INTEGER NOT NULL, "
                                "COD_USUA CHAR(8) NOT NULL, COD_PROG CHAR(8) NOT NULL, FEC_PROC TIMESTAMP NOT NULL, "
                                "RMT_ERRO %1, RMT_THRD INTEGER NOT NULL, TXT_ERRO TEXT)").arg(ai),
                 QStringLiteral("CREATE TABLE GN_CORMT (COD_EMPR SMALLINT NOT NULL, NOM_TABL VARCHAR(30) NOT NULL, "
                                "RMT_MAXI INTEGER, PRIMARY KEY (COD_EMPR, NOM_TABL))"),
                 QStringLiteral("CREATE TABLE GN_DLOGF (ACT_USUA VARCHAR(8) NOT NULL, ACT_HORA TIMESTAMP NOT NULL, "
                                "ACT_ESTA CHAR(1) NOT NULL, COD_EMPR SMALLINT NOT NULL, RMT_LOGP INTEGER NOT NULL, "
                                "COD_USUA VARCHAR(8) NOT NULL, COD_PROG VARCHAR(20) NOT NULL, FEC_PROC TIMESTAMP, "
                                "RMT_FLAG INTEGER NOT NULL, TXT_FLAG TEXT, PRIMARY KEY (COD_EMPR, RMT_FLAG))"),
                 QStringLiteral("CREATE TABLE GN_PROGR (COD_PROG CHAR(8) NOT NULL PRIMARY KEY, NOM_PROG VARCHAR(60))"),
                 QStringLiteral("INSERT INTO GN_PROGR VALUES ('NMZALPO', 'Imputacion contable')"),
             })
            db().ExecSQL(ddl);
        m_dtm.reset(newModule());
    }

    void TearDown() override
    {
        m_dtm.reset();
        sqltest::SqlDriverTest::TearDown();
    }

    // A data module whose DBGnLibre reaches the test's database.
    TDtmGnLibre* newModule()
    {
        TDtmGnLibre* dtm = TDataModule::Create<TDtmGnLibre>(nullptr);
        pointAtTestDatabase(*dtm->DBGnLibre());
        return dtm;
    }

    void pointAtTestDatabase(SDatabase& target)
    {
        std::unique_ptr<SDatabase> model = newDatabase();
        target.Params().Assign(model->Params());
        target.AfterConnect = model->AfterConnect;
    }

    // The rows of a statement, each as its values' texts.
    std::vector<QStringList> rows(const QString& sql)
    {
        QSqlDatabase c = db().Connection();
        QSqlQuery q(c);
        if (!q.exec(sql))
            throw EDatabaseError(q.lastError().text());
        std::vector<QStringList> out;
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i).toString();
            out.push_back(row);
        }
        return out;
    }

    QString value(const QString& sql)
    {
        const auto r = rows(sql);
        return r.empty() ? QString() : r.front().value(0);
    }

    std::unique_ptr<TDtmGnLibre> m_dtm;
};

} // namespace gnlibretest
