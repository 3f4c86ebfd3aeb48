/*
 * Checks the Base64, MD5 and zlib wrappers against known answers and at their edges. The Base64
 * functions run through one helper that supplies the output buffer, while the digest and
 * compression tests pass their own buffers and lengths. Failure shows as a negative result, so the
 * tests pin down which inputs count as failures and which as short or empty successes.
 */
#include "Classes/data/Base64Codec.h"
#include "Classes/data/Compression.h"
#include "Classes/data/Md5.h"
#include "platform/files/FileSystem.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <zlib.h>

namespace zolta {
namespace {

using engine::Bytes;

// Turns a negative return into nullopt and a length into the text. The buffer of 2n + 4 bytes
// leaves room beyond the longest result: one input byte gives 6, of which encoding uses 4. The
// filler '#' is outside the Base64 alphabet, so a terminator or stray byte written just after the
// result shows up.
std::optional<std::string> through(int (*codec)(void*, const void*, int), std::string_view input) {
    std::string output(2 * input.size() + 4, '#');
    const int length = codec(output.data(), input.data(), static_cast<int>(input.size()));
    if (length < 0) {
        return std::nullopt;
    }
    EXPECT_EQ(output.at(static_cast<std::size_t>(length)), '#') << "written past the result";
    return output.substr(0, static_cast<std::size_t>(length));
}

TEST(Base64Codec, MatchesRfc4648) {
    // The last pair reaches the two symbols that are not letters or digits: the bits of FB FF BF
    // split into 62, 63, 62, 63.
    const std::pair<std::string, std::string> cases[] = {
        {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},          {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xBF", "+/+/"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(through(encodeBase64, bytes), text);
        EXPECT_EQ(through(decodeBase64, text), bytes);
    }
}

TEST(Base64Codec, RefusesInvalidGroupsButTakesPaddingAnywhere) {
    for (const char* text : {"YWJ", "YW=j", "Y===", "====", "YWJj\nYWJ", "YW\xFFj"}) {
        EXPECT_EQ(through(decodeBase64, text), std::nullopt) << text;
    }
    // Padding ends a group, not the text: "YQ==" gives "a" and decoding goes on with "YWJj".
    EXPECT_EQ(through(decodeBase64, "YQ==YWJj"), "aabc");
    EXPECT_EQ(through(decodeBase64, ""), "");
    // Empty input is a failure for the encoder but a result of length 0 for the decoder.
    EXPECT_EQ(through(encodeBase64, ""), std::nullopt);
}

TEST(Md5, MatchesRfc1321WholeAndByteByByte) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // 56 bytes: the shortest message whose padding needs a further block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "8215ef0796a20bcaaae116d3876c664a"},
    };
    for (const auto& [message, expected] : cases) {
        Md5Digest whole;
        MD5Data(message.data(), static_cast<int>(message.size()), whole.data());
        EXPECT_EQ(fmt::format("{:02x}", fmt::join(whole, "")), expected);

        // One-byte updates make the context gather its 64-byte blocks across calls, which the
        // longer messages fill.
        MD5_CTX context;
        MD5Init(&context);
        for (const unsigned char byte : engine::asBytes(message)) {
            MD5Update(&context, &byte, 1);
        }
        Md5Digest pieced;
        MD5Final(pieced.data(), &context);
        EXPECT_EQ(pieced, whole);
        // MD5Final also has to leave the context's buffer zeroed.
        EXPECT_EQ(context.buffer, decltype(context.buffer){});
    }
}

TEST(Compression, ZipMakesAnUnfinishedStreamAndRefusesTooSmallABuffer) {
    const Bytes plain(1000, 7);
    Bytes packed(100);
    const int size = zip(plain.data(), 1000, packed.data(), 100);
    ASSERT_GT(size, 4);
    // The stream ends with the empty block of a sync flush, so it has no final block or checksum,
    // and unzip must still accept it.
    EXPECT_EQ(Bytes(packed.begin() + size - 4, packed.begin() + size), (Bytes{0, 0, 0xFF, 0xFF})) << "a sync marker";
    // The capacity is exact: one byte less than needed fails, and exactly the needed size
    // succeeds.
    EXPECT_EQ(zip(plain.data(), 1000, packed.data(), size - 1), -1);
    EXPECT_EQ(zip(plain.data(), 1000, packed.data(), size), size);

    Bytes unpacked(1000);
    // A full output buffer is no error for unzip: it stops and returns the 10 bytes it wrote.
    EXPECT_EQ(unzip(packed.data(), size, unpacked.data(), 10), 10);
    EXPECT_EQ(unzip(packed.data(), size, unpacked.data(), 1000), 1000);
    EXPECT_EQ(unpacked, plain);
}

TEST(Compression, UnzipReadsFinishedStreamsAndNothingElse) {
    const Bytes plain(300, 9);
    Bytes packed(100);
    uLongf size = packed.size();
    ASSERT_EQ(compress(packed.data(), &size, plain.data(), plain.size()), Z_OK);
    Bytes unpacked(400);
    EXPECT_EQ(unzip(packed.data(), static_cast<int>(size), unpacked.data(), 400), 300);
    // Without its two-byte zlib header the same data is refused.
    EXPECT_EQ(unzip(packed.data() + 2, static_cast<int>(size) - 2, unpacked.data(), 400), -1) << "raw deflate";
}

} // namespace
} // namespace zolta
