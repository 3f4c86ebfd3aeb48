/// Base64 of RFC 4648: the standard alphabet, padded, without line breaks.
#pragma once

namespace zolta {

/// Writes 4 * ceil(length / 3) characters and no terminator, and returns their number; -1 for a null or empty input.
int encodeBase64(void* destination, const void* source, int length);

/// Writes at most length / 4 * 3 bytes and returns their number; -1 when the length is no multiple of 4 or a group is
/// invalid (the bytes of earlier groups stay written). A padded group may stand anywhere.
int decodeBase64(void* destination, const void* source, int length);

} // namespace zolta
