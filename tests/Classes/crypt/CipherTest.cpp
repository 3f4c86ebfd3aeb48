/*
 * Checks each cipher against published answers or against a slow DES built here bit by bit from
 * the same tables. The helpers encrypt and decrypt make a fresh cipher for each call, so no state
 * passes from one to the next. DES itself is settled first: the tables are proved with the
 * textbook form, and that form then serves as the measure for the real one. The rest covers
 * chaining, default keys, padding and calls that have to be refused.
 */
#include "Classes/crypt/CryptFunctions.h"
#include "Classes/crypt/DesTables.h"
#include "platform/files/Configuration.h"
#include "platform/files/FileSystem.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>

namespace zolta {
namespace {

using engine::Bytes;
using enum CRYPT_METHOD;
using Direction = decltype(&CryptFunctions::encrypt);

Bytes hex(const std::string& digits) {
    Bytes bytes;
    // Two digits make one byte, so the text needs an even number of digits.
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

int sizeOf(const Bytes& bytes) {
    return static_cast<int>(bytes.size());
}

/// An empty key leaves the default one.
Bytes run(Direction direction, CRYPT_METHOD method, const Bytes& key, const Bytes& input) {
    const auto cipher = CryptFunctions::createCrypt(method);
    EXPECT_TRUE(key.empty() || cipher->init(key.data(), sizeOf(key), 0));
    // With no output buffer the call only reports the length needed. The second call takes that
    // length as the room available and returns the length written, to which the output is cut.
    int length = 0;
    EXPECT_TRUE(std::invoke(direction, cipher, input.data(), sizeOf(input), nullptr, &length));
    Bytes output(static_cast<std::size_t>(length));
    EXPECT_TRUE(std::invoke(direction, cipher, input.data(), sizeOf(input), output.data(), &length));
    output.resize(static_cast<std::size_t>(length));
    return output;
}

Bytes encrypt(CRYPT_METHOD method, const Bytes& key, const Bytes& input) {
    return run(&CryptFunctions::encrypt, method, key, input);
}

Bytes decrypt(CRYPT_METHOD method, const Bytes& key, const Bytes& input) {
    return run(&CryptFunctions::decrypt, method, key, input);
}

Bytes join(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Bytes exclusiveOr(Bytes first, const Bytes& second) {
    // The second value must be at least as long as the first.
    std::transform(first.begin(), first.end(), second.begin(), first.begin(), std::bit_xor());
    return first;
}

// Reverses only the lowest bits, as many as width says: 0001 with a width of 4 becomes 1000. Bits
// above them are ignored, which lets mirroredBytes pass in a shifted word without masking it.
std::uint64_t reverseBits(std::uint64_t value, int width) {
    std::uint64_t reversed = 0;
    for (int i = 0; i < width; ++i) {
        reversed = reversed << 1 | (value >> i & 1);
    }
    return reversed;
}

std::uint64_t select(std::uint64_t value, int width, std::span<const std::uint8_t> table) {
    std::uint64_t selected = 0;
    for (const int bit : table) {
        // The tables count bits from 1 at the highest end, so in a 64-bit value entry 1 is found
        // by a shift of 63. The result has as many bits as the table has entries.
        selected = selected << 1 | (value >> (width - bit) & 1);
    }
    return selected;
}

/// DES as the standard writes it, highest bit first.
std::uint64_t textbookDes(std::uint64_t key, std::uint64_t block, bool decrypts, bool reversesSBoxes) {
    std::vector<std::uint64_t> roundKeys;
    std::uint64_t halves = select(key, 64, des::kPermutedChoice1);
    for (const int rotation : des::kKeyRotations) {
        for (int i = 0; i < rotation; ++i) {
            // Rotates two 28-bit halves that share one 56-bit number. The first mask clears bits 0
            // and 28 and whatever left the top; the second part puts the old bits 27 and 55 there,
            // each back into its own half.
            halves = (halves << 1 & 0xFFFFFFEFFFFFFE) | (halves >> 27 & 0x10000001);
        }
        // Decryption is the same set of rounds with the round keys in reverse order.
        roundKeys.insert(decrypts ? roundKeys.begin() : roundKeys.end(), select(halves, 56, des::kPermutedChoice2));
    }
    std::array<std::uint8_t, 48> expansion{};
    for (std::size_t i = 0; i < expansion.size(); ++i) {
        // Builds groups of six that overlap by two: the first is 32, 1, 2, 3, 4, 5 and the second
        // starts again at 4. The last entry wraps round to 1.
        expansion[i] = static_cast<std::uint8_t>((i / 6 * 4 + i % 6 + 31) % 32 + 1);
    }
    block = select(block, 64, des::kInitialPermutation);
    for (const std::uint64_t roundKey : roundKeys) {
        const std::uint64_t mixed = select(block, 32, expansion) ^ roundKey;
        std::uint64_t substituted = 0;
        for (int box = 0; box < 8; ++box) {
            const std::uint64_t six = mixed >> (42 - 6 * box) & 63;
            // The outer two of the six bits choose the row and the middle four the column: 100101
            // means row 3, column 2.
            const std::uint64_t value = des::kSBoxes[box][(six >> 4 & 2) | (six & 1)][six >> 1 & 15];
            substituted = substituted << 4 | (reversesSBoxes ? reverseBits(value, 4) : value);
        }
        // The rotation swaps the halves. The round result is 32 bits wide and so changes only the
        // low half, which is the old left one.
        block = std::rotl(block, 32) ^ select(substituted, 32, des::kRoundPermutation);
    }
    // The last round swaps the halves once too often for DES, so they are turned back before the
    // final permutation.
    return select(std::rotl(block, 32), 64, des::kFinalPermutation);
}

/// The bytes of a word, highest first, each with its bits reversed.
Bytes mirroredBytes(std::uint64_t word) {
    Bytes bytes;
    for (int shift = 56; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(reverseBits(word >> shift, 8)));
    }
    return bytes;
}

TEST(Cipher, TheDesTablesGiveThePublishedAnswers) {
    EXPECT_EQ(textbookDes(0x133457799BBCDFF1, 0x0123456789ABCDEF, false, false), 0x85E813540F0AB405U);
    // Rivest's recurrence, which is made to expose any single wrong table entry.
    std::uint64_t x = 0x9474B8E8C73BCA7D;
    for (int step = 0; step < 16; ++step) {
        // The result of each step is both key and block of the next, with encryption and
        // decryption in turn, so one error spreads to the end.
        x = textbookDes(x, x, step % 2 == 1, false);
    }
    EXPECT_EQ(x, 0x1B1A2DDB4C642438U);
}

TEST(Cipher, OurDesIsStandardDesWithBytesAndSBoxValuesMirrored) {
    // A fixed seed gives the same hundred cases in every run.
    std::mt19937_64 random(1);
    for (int i = 0; i < 100; ++i) {
        const std::uint64_t key = random();
        const std::uint64_t block = random();
        const Bytes expected = mirroredBytes(textbookDes(key, block, false, true));
        for (const CRYPT_METHOD method : {Des, DesSbox, DesEcb}) {
            ASSERT_EQ(encrypt(method, mirroredBytes(key), mirroredBytes(block)), expected);
            ASSERT_EQ(decrypt(method, mirroredBytes(key), expected), mirroredBytes(block));
        }
    }
}

TEST(Cipher, ANinthKeyByteMakesTripleDesExceptForTheListCipher) {
    const Bytes first = hex("0123456789abcdef");
    const Bytes block = hex("1122334455667788");
    const Bytes longKey = join(first, {0x5e});
    // The first eight bytes are the outer key and the rest is the middle one: encrypt, decrypt,
    // encrypt. The list cipher, DesEcb, takes no notice of the ninth byte.
    EXPECT_EQ(encrypt(Des, longKey, block), encrypt(Des, first, decrypt(Des, {0x5e}, encrypt(Des, first, block))));
    EXPECT_EQ(decrypt(Des, longKey, encrypt(Des, longKey, block)), block);
    EXPECT_EQ(encrypt(DesEcb, longKey, block), encrypt(Des, first, block));
}

TEST(Cipher, CbcChainsFromTheConfiguredVectorOrFromZerosUnderTwoKeys) {
    engine::Configuration::getInstance().set("crypt.desCbcVector", "12345678");
    const Bytes block = hex("1122334455667788");
    // The vector is set as digits, and each stands for its value, not its character code: 1
    // becomes the byte 0x01. A key of nine bytes starts from zeros even though a vector is
    // configured.
    const std::pair<Bytes, Bytes> cases[] = {{hex("0123456789abcdef"), hex("0102030405060708")},
                                             {hex("0123456789abcdef42"), Bytes(8)}};
    for (const auto& [key, vector] : cases) {
        const Bytes first = encrypt(Des, key, exclusiveOr(block, vector));
        // Equal blocks give different output, since the second is mixed with the encrypted first.
        const Bytes both = join(first, encrypt(Des, key, exclusiveOr(block, first)));
        EXPECT_EQ(encrypt(DesCbc, key, join(block, block)), both);
        EXPECT_EQ(decrypt(DesCbc, key, both), join(block, block));
    }
}

TEST(Cipher, Rc5AndRc6GiveThePublishedAnswers) {
    const struct {
        CRYPT_METHOD method;
        std::string key, plain, encrypted;
    } cases[] = {
        {RC5, std::string(32, '0'), "0000000000000000", "21A5DBEE154B8F6D"},
        {RC5, "915F4619BE41B2516355A50110A9CE91", "21A5DBEE154B8F6D", "F7C013AC5B2B8952"},
        {RC6, std::string(32, '0'), std::string(32, '0'), "8fc3a53656b1f778c129df4e9848a41e"},
        {RC6, "0123456789abcdef0112233445566778", "02132435465768798a9bacbdcedfe0f1",
         "524e192f4715c6231f51f6367ea43f18"},
        {RC6, "0123456789abcdef0112233445566778899aabbccddeeff01032547698badcfe", "02132435465768798a9bacbdcedfe0f1",
         "c8241816f0d7e48920ad16a1674e5d48"},
    };
    // The helper passes 0 for the rounds, so these answers also fix the defaults at 12 for RC5 and
    // 20 for RC6.
    for (const auto& [method, key, plain, encrypted] : cases) {
        EXPECT_EQ(encrypt(method, hex(key), hex(plain)), hex(encrypted));
        EXPECT_EQ(decrypt(method, hex(key), hex(encrypted)), hex(plain));
    }
}

TEST(Cipher, DefaultKeysComeFromTheSettingsAndPadWithZeros) {
    const Bytes plain(17, 0xAB);
    const struct {
        CRYPT_METHOD method;
        const char* setting;
        std::size_t padding;
    } cases[] = {
        {DesEcb, "crypt.desKey", 7}, {DesCbc, "crypt.desKey", 7}, {RC5, "crypt.rc5Key", 7}, {RC6, "crypt.rc6Key", 15}};
    for (const auto& [method, setting, padding] : cases) {
        const Bytes encrypted = encrypt(method, {}, plain);
        // The 17 bytes fill up to 24 in blocks of 8, and to 32 in blocks of 16. Decryption does
        // not remove the zeros, so callers must know the real length.
        EXPECT_EQ(decrypt(method, {}, encrypted), join(plain, Bytes(padding)));
        engine::Configuration::getInstance().set(setting, "24682468");
        EXPECT_NE(encrypt(method, {}, plain), encrypted) << setting;
        // The changed setting would otherwise carry over to the next case.
        engine::Configuration::getInstance().clear();
    }
}

TEST(Cipher, ABadKeyIsRefusedAndTheOldOneStays) {
    const Bytes key(129, 1);
    const Bytes plain(16, 2);
    // Each case gives a key length and a number of rounds. The key above has 129 bytes so that the
    // longest of these lengths stays inside it.
    const std::tuple<CRYPT_METHOD, int, int> cases[] = {{RC5, 16, 11},  {RC5, 16, 25}, {RC5, 7, 12},
                                                        {RC5, 129, 12}, {RC6, 16, 12}, {RC6, 7, 20}};
    for (const auto& [method, keyLength, rounds] : cases) {
        const auto cipher = CryptFunctions::createCrypt(method);
        EXPECT_FALSE(cipher->init(key.data(), keyLength, rounds));
        Bytes output(16);
        int length = 16;
        cipher->encrypt(plain.data(), 16, output.data(), &length);
        // A refused init must leave the default key working, so the output equals that of a cipher
        // that never had init called.
        EXPECT_EQ(output, encrypt(method, {}, plain));
    }
    EXPECT_EQ(CryptFunctions::createCrypt(CRYPT_METHOD{2}), nullptr);
    EXPECT_EQ(CryptFunctions::createCrypt(CRYPT_METHOD{9}), nullptr);
}

TEST(Cipher, ARefusedCallWritesNothing) {
    constexpr Direction kEncrypt = &CryptFunctions::encrypt;
    constexpr Direction kDecrypt = &CryptFunctions::decrypt;
    // The numbers are the input length and the room for output. Nine bytes need two DES blocks, so
    // 15 is one short; four bytes in Base64 need eight characters and a terminator. The other
    // refusals concern input that is not whole blocks, or is empty or negative in length.
    const std::tuple<CRYPT_METHOD, Direction, int, int> cases[] = {
        {Des, kEncrypt, 9, 15},   {DesEcb, kEncrypt, 9, 15}, {RC5, kDecrypt, 9, 15},    {RC6, kEncrypt, 1, 15},
        {Base64, kEncrypt, 4, 8}, {Des, kDecrypt, 9, 9},     {DesEcb, kDecrypt, 9, 32}, {DesCbc, kDecrypt, 0, 32},
        {Des, kEncrypt, 0, 0},    {RC5, kEncrypt, -1, 32},
    };
    const Bytes input(32, 'A');
    for (const auto& [method, direction, inLength, capacity] : cases) {
        Bytes output(32, 0xEE);
        int length = capacity;
        const auto cipher = CryptFunctions::createCrypt(method);
        EXPECT_FALSE(std::invoke(direction, cipher, input.data(), inLength, output.data(), &length));
        // The length must stay as it was too, so after a refusal it does not tell how much room is
        // needed.
        EXPECT_EQ(length, capacity);
        EXPECT_EQ(output, Bytes(32, 0xEE));
    }
}

TEST(Cipher, Base64TerminatesItsResultAndReportsARefusalAsMinusOne) {
    const auto cipher = CryptFunctions::createCrypt(Base64);
    Bytes output(9, 0xEE);
    int length = 9;
    EXPECT_TRUE(cipher->encrypt(engine::asBytes("foob").data(), 4, output.data(), &length));
    // The terminator needs room but is not counted: 9 bytes are written and 8 reported.
    EXPECT_EQ(length, 8);
    EXPECT_EQ(engine::asText(output), std::string_view("Zm9vYg==\0", 9));

    output.resize(7);
    length = 7;
    EXPECT_TRUE(cipher->decrypt(engine::asBytes("Zm9v!!!!").data(), 8, output.data(), &length));
    // Bad characters do not make the call return false. Only the length of -1 shows the failure,
    // so a caller has to check both. The buffer held text from before and must now be all zeros,
    // without the part that could be decoded.
    EXPECT_EQ(length, -1);
    EXPECT_EQ(output, Bytes(7));
}

} // namespace
} // namespace zolta
