#pragma once
// The wire form of the TCP path: variants, provider packets and errors as CBOR, and the
// length-prefixed frames that carry them. Decoding never trusts its input: a malformed value
// raises ERemoteConnectionError, and nothing is read past a frame's declared length.
#include "remote/Provider.h"
#include "rtl/Variant.h"

#include <QByteArray>
#include <QCborMap>
#include <QCborValue>

class Exception;

namespace cbor {

// The common types travel as plain CBOR (Empty as undefined, Null as null, Boolean, Integer,
// Double, UnicodeString, a zero-based byte array as a byte string); every other type code as
// [code, payload], arrays as [varArray | element type, low bound, [elements]]. Dispatch and
// Unknown interfaces cannot cross a connection and raise EVariantError.
QCborValue FromVariant(const Variant& value);
Variant ToVariant(const QCborValue& value);

QCborMap FromRequest(const TProviderRequest& request);
TProviderRequest ToRequest(const QCborMap& map);
QCborMap FromResult(const TProviderResult& result);
TProviderResult ToResult(const QCborMap& map);
// A long answer travels in batches, so neither end holds it whole twice: the first frame is
// {rows: {columns, rows: [the first batch]}, more: true}, each next one {batch: [rows], more}
// until more is false. FromRows encodes rows [first, first + count); AppendRows decodes a
// batch onto a result whose columns are known.
QCborArray FromRows(const TProviderResult& result, size_t first, size_t count);
void AppendRows(const QCborArray& rows, TProviderResult& result);

// An exception as {class, message}; Raise throws it again as the same class where the rtl or
// this layer defines it, else as a plain Exception with the message.
QCborMap FromException(const Exception& error);
QCborMap FromException(const std::exception& error);
[[noreturn]] void Raise(const QCborMap& error);

// A frame: 4-byte big-endian length, then the CBOR bytes of one value.
constexpr int FrameHeaderSize = 4;
// Encodes value as a frame; raises ERemoteConnectionError when it would exceed maxFrameSize
// (the length of the CBOR bytes), before anything is sent.
QByteArray EncodeFrame(const QCborValue& value, qint64 maxFrameSize);
// The declared length of a frame whose header starts buffer (which holds at least the header).
qint64 FrameLength(const QByteArray& buffer);
QCborValue DecodePayload(const QByteArray& payload);

} // namespace cbor
