/// One-call zlib compression of memory buffers.
#pragma once

namespace zolta {

/// Compresses at level 9 into a zlib stream that is flushed but not finished (no last block, no checksum).
/// Returns the bytes written; -1 on an error or when the output does not fit.
int zip(const unsigned char* source, int sourceLength, unsigned char* destination, int capacity);

/// Expands a finished or unfinished zlib stream. Returns the bytes written, which is `capacity` when the destination
/// fills up; -1 for anything that is not zlib data.
int unzip(const unsigned char* source, int sourceLength, unsigned char* destination, int capacity);

} // namespace zolta
