/*
 * Recognises gzip and CCZ wrappers by their leading bytes and inflates their content into memory
 * with zlib. Both go through one inflating loop and differ only in the window bits and in where
 * the stream starts. `unwrap` takes whatever is not gzip for CCZ, so it relies on `isWrapped`
 * having been asked first.
 */
#include "platform/render/ImageCodecs.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>

namespace engine::codec {

namespace {

constexpr std::size_t kCczHeaderSize = 16;
// Adding 16 makes zlib expect a gzip header and trailer in place of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr std::size_t kFirstChunkSize = std::size_t{64} * 1024;
// The largest picture with all its mipmaps fits.
constexpr std::size_t kMaxInflatedSize = std::size_t{Image::kMaxSide} * Image::kMaxSide * 6;

bool isGzip(Bytes bytes) {
    return FieldReader(bytes).holds(0, "\x1f\x8b");
}

// The buffer grows with what the stream really yields, never on the word of a length field.
Result<std::vector<std::uint8_t>> inflateAll(Bytes bytes, int windowBits) {
    z_stream stream{};
    if (bytes.size() > kMaxInflatedSize || inflateInit2(&stream, windowBits) != Z_OK) {
        return Failure{"it cannot be inflated"};
    }
    stream.next_in = bytes.data();
    stream.avail_in = static_cast<uInt>(bytes.size());

    std::vector<std::uint8_t> inflated;
    int status = Z_OK;
    while (status == Z_OK && stream.total_out < kMaxInflatedSize) {
        // The first pass gets 65536 bytes, the next twice what has come out so far, up to the
        // limit. Resizing may move the buffer, so `next_out` is worked out anew each time.
        inflated.resize(std::clamp<std::size_t>(stream.total_out * 2, kFirstChunkSize, kMaxInflatedSize));
        stream.next_out = inflated.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(inflated.size() - stream.total_out);
        status = inflate(&stream, Z_NO_FLUSH);
    }
    inflated.resize(stream.total_out);
    inflateEnd(&stream);
    // Z_OK here means that the limit was reached before the stream ended. A stream cut short ends
    // the loop with Z_BUF_ERROR, as a call without progress does.
    if (status != Z_STREAM_END) {
        return Failure{"its compressed data is damaged"};
    }
    return inflated;
}

} // namespace

bool isWrapped(Bytes bytes) {
    return isGzip(bytes) || FieldReader(bytes).holds(0, "CCZ!");
}

Result<std::vector<std::uint8_t>> unwrap(Bytes bytes) {
    if (isGzip(bytes)) {
        return inflateAll(bytes, kGzipWindowBits);
    }
    const FieldReader header(bytes);
    constexpr std::uint32_t kZlibMethod = 0;
    if (bytes.size() < kCczHeaderSize || header.big(4, 2) != kZlibMethod) {
        return Failure{"its CCZ header is cut or names an unknown compression"};
    }
    auto result = inflateAll(bytes.subspan(kCczHeaderSize), MAX_WBITS);
    const auto* inflated = std::get_if<std::vector<std::uint8_t>>(&result);
    if (inflated && inflated->size() != header.big(12, 4)) {
        return Failure{"its CCZ header gives the wrong length"};
    }
    return result;
}

} // namespace engine::codec
