// Draws numbers from one counter with the shared data module and prints them, one a line, so
// that a test can run several of these processes at once against the same database.
//   gnlibre-counter-worker <count> <KEY=VALUE>... [SCHEMA=<PostgreSQL schema>]
#include "data/SDatabase.h"
#include "gnlibre/UGnLibre.h"
#include "rtl/Exception.h"

#include <QApplication>
#include <QTextStream>
#include <memory>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.size() < 3) {
        err << "usage: gnlibre-counter-worker <count> <KEY=VALUE>...\n";
        return 2;
    }
    try {
        std::unique_ptr<TDtmGnLibre> dtm(TDataModule::Create<TDtmGnLibre>(nullptr));
        SDatabase* db = dtm->DBGnLibre();
        db->Params().Clear();
        QString schema;
        for (const QString& arg : args.mid(2)) {
            if (arg.startsWith(QLatin1String("SCHEMA=")))
                schema = arg.mid(7);
            else
                db->Params().Add(arg);
        }
        if (!schema.isEmpty())
            db->AfterConnect = [schema](TComponent* sender) {
                static_cast<SDatabase*>(sender)->ExecSQL(QStringLiteral("SET search_path TO %1").arg(schema));
            };
        const int count = args[1].toInt();
        const Variant request = VarArrayOf({Variant(qint16(1)), Variant(QStringLiteral("GN_DLOGF")),
                                            Variant(QStringLiteral("RMT_FLAG"))});
        for (int i = 0; i < count; ++i)
            out << dtm->GenerarRMT(request) << '\n';
    } catch (const Exception& e) {
        err << e.Message() << '\n';
        return 1;
    }
    return 0;
}
