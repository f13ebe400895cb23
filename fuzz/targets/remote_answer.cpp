// An application server's answer as the client reads it: the frame's payload, an error map that
// becomes the server's exception, the arguments of a call, and the rows of a provider opened in a
// client dataset whose every field is then read as the grid and the reports read it.
#include "FuzzInput.h"
#include "data/TField.h"
#include "data/TFields.h"
#include "remote/CborCodec.h"
#include "remote/SClientDataSet.h"
#include "remote/SDCOMConnection.h"
#include "remote/TAppServer.h"
#include "remote/TServerRegistry.h"

#include <QCborArray>
#include <QCborMap>

namespace {

QCborMap gAnswer;

// Hands the client dataset the rows of the current input, decoded as the TCP proxy decodes them.
class AnswerServer : public TAppServer {
public:
    TProviderResult Provide(const TProviderRequest&) override
    {
        return cbor::ToResult(gAnswer.value(QStringLiteral("rows")).toMap());
    }
};

const TServerRegistration registration(QStringLiteral("VelmorFuzz.AnswerServer"), QStringLiteral("{6F1D2C3B-4A59-4E68-8D7C-1B2A3C4D5E6F}"),
                                       [] { return std::make_unique<AnswerServer>(); });

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzinput::RefusalsOk([&] {
        const QCborValue answer = cbor::DecodePayload(fuzzinput::Bytes(data, size));
        if (!answer.isMap())
            return;
        gAnswer = answer.toMap();
        if (gAnswer.contains(QStringLiteral("error")))
            fuzzinput::RefusalsOk([] { cbor::Raise(gAnswer.value(QStringLiteral("error")).toMap()); });
        const QCborValue back = gAnswer.value(QStringLiteral("args"));
        if (back.isArray())
            fuzzinput::RefusalsOk([&] {
                for (const QCborValue& v : back.toArray())
                    cbor::ToVariant(v).ToString();
            });
        SDCOMConnection connection(nullptr);
        connection.SetServerName(QStringLiteral("VelmorFuzz.AnswerServer"));
        SClientDataSet rows(nullptr);
        rows.SetRemoteServer(&connection);
        rows.SetProviderName(QStringLiteral("Rows"));
        rows.Open();
        for (rows.First(); !rows.Eof(); rows.Next())
            for (int i = 0; i < rows.FieldCount(); ++i) {
                TField* field = rows.Fields()[i];
                fuzzinput::RefusalsOk([&] { field->DisplayText(); });
                fuzzinput::RefusalsOk([&] { field->AsString(); });
                fuzzinput::RefusalsOk([&] { field->AsFloat(); });
            }
    });
    gAnswer = QCborMap();
    return 0;
}
