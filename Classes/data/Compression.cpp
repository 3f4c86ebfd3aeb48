/*
 * Wraps one-shot zlib deflate and inflate, keeping no state between calls. Both directions
 * describe their buffers through the same stream setup, and each stream that was initialised is
 * ended on every way out.
 */
#include "Classes/data/Compression.h"

#include <zlib.h>

#include <algorithm>
#include <vector>

namespace zolta {
namespace {

z_stream streamOver(const unsigned char* source, int sourceLength, unsigned char* destination, std::size_t capacity) {
    z_stream stream{};
    stream.next_in = const_cast<unsigned char*>(source);
    stream.avail_in = static_cast<uInt>(sourceLength);
    stream.next_out = destination;
    stream.avail_out = static_cast<uInt>(capacity);
    return stream;
}

bool succeeded(int result) {
    return result == Z_OK || result == Z_STREAM_END;
}

} // namespace

int zip(const unsigned char* source, int sourceLength, unsigned char* destination, int capacity) {
    if (!destination || sourceLength < 0 || capacity < 0) {
        return -1;
    }
    // zlib reports an exact fit just as it reports a cut; one byte to spare tells them apart.
    std::vector<unsigned char> output(static_cast<std::size_t>(capacity) + 1);
    // Compression goes to a scratch buffer, so the caller's destination stays untouched unless the
    // whole result fits.
    z_stream stream = streamOver(source, sourceLength, output.data(), output.size());
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK) {
        return -1;
    }
    // With capacity 10, a 10-byte result leaves one spare byte and passes, while 11 bytes leave
    // none and count as cut.
    const bool complete = succeeded(deflate(&stream, Z_SYNC_FLUSH)) && stream.avail_out > 0;
    const auto written = stream.total_out;
    deflateEnd(&stream);
    if (!complete) {
        return -1;
    }
    std::copy_n(output.data(), written, destination);
    return static_cast<int>(written);
}

int unzip(const unsigned char* source, int sourceLength, unsigned char* destination, int capacity) {
    z_stream stream = streamOver(source, sourceLength, destination, static_cast<std::size_t>(capacity));
    if (sourceLength < 0 || capacity < 0 || inflateInit(&stream) != Z_OK) {
        return -1;
    }
    // An unfinished stream ends with Z_OK instead of Z_STREAM_END, so both count as success. Empty
    // input makes no progress, which zlib reports as an error, giving -1.
    const int written = succeeded(inflate(&stream, Z_SYNC_FLUSH)) ? static_cast<int>(stream.total_out) : -1;
    inflateEnd(&stream);
    return written;
}

} // namespace zolta
