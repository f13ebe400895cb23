// Frames as a peer may send them, read by the server's and the client's side alike.
#include "FuzzInput.h"
#include "remote/CborCodec.h"

#include <QCborArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzinput::Bytes(data, size);
    fuzzinput::RefusalsOk([&] {
        // The length is read only when a whole header is there; DecodePayload then gets the full
        // input, those first bytes included.
        if (bytes.size() >= cbor::FrameHeaderSize)
            cbor::FrameLength(bytes);
        const QCborValue value = cbor::DecodePayload(bytes);
        // Each conversion has its own guard, so a refusal by one does not keep the next from
        // running. A refusal by DecodePayload ends the run, as there is no value to convert.
        fuzzinput::RefusalsOk([&] { cbor::ToVariant(value); });
        if (value.isMap()) {
            const QCborMap map = value.toMap();
            fuzzinput::RefusalsOk([&] { cbor::ToRequest(map); });
            fuzzinput::RefusalsOk([&] { cbor::ToResult(map); });
            fuzzinput::RefusalsOk([&] { cbor::Raise(map); });
        }
        if (value.isArray())
            for (const QCborValue& item : value.toArray())
                fuzzinput::RefusalsOk([&] { cbor::ToVariant(item); });
    });
    return 0;
}
