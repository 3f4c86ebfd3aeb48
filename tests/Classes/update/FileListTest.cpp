/*
 * Covers the update list from its version numbers to its two file formats, the encrypted binary
 * one kept locally and the XML sent by the server. The fixture ties a list to temporary folders:
 * `install` writes a file and its record together, and can make the two disagree, which is what
 * validation and comparison have to notice. The loading tests then check that a damaged list is
 * refused without touching the object it was meant for.
 */
#include "Classes/update/FileList.h"
#include "Classes/crypt/CryptFunctions.h"
#include "Classes/update/HexDigest.h"
#include "Classes/update/TriVersion.h"
#include "tests/support/TempRoots.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace zolta {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Key;
using FileInfo = FileList::FileInfo;

TEST(TriVersion, ParsesDigitsBetweenDotsAndNothingElse) {
    // A null second text means refusal. An empty part counts as 0, so "01..3.9" gives 1, 0 and 3,
    // and a number too large for an int stops at 2147483647. A letter is refused as the fifth part
    // but passes as the sixth, so not every text is examined to its end.
    const std::pair<const char*, const char*> cases[] = {
        {"2.10.3", "2 10 3"},   {"1.2", "1 2 0"},         {"", "0 0 0"},
        {"01..3.9", "1 0 3"},   {"1.2.3.4.5.x", "1 2 3"}, {"1.99999999999", "1 2147483647 0"},
        {"1.2.3.4.x", nullptr}, {"1.2.3\n", nullptr},     {"-1.2.3", nullptr},
    };
    for (const auto& [text, numbers] : cases) {
        // Starts from a known version, so that a refused text can be seen to change neither the
        // numbers nor the text.
        TriVersion version("7.7.7");
        EXPECT_EQ(version.parse(text), numbers != nullptr) << text;
        EXPECT_EQ(fmt::format("{} {} {}", version.big(), version.mid(), version.small()), numbers ? numbers : "7 7 7");
        // The text is kept as written and not rebuilt from the numbers: "01..3.9" comes back as it
        // is.
        EXPECT_EQ(version.text(), numbers ? text : "7.7.7");
    }
}

TEST(TriVersion, Orders) {
    using enum TriVersion::Order;
    // The third column compares all three numbers, the fourth leaves out the last. Parts compare
    // as numbers, so 1.10.0 is newer than 1.9.9. The big number still counts in the fourth column:
    // 1.9.9 is older than 2.0.0 although 9 exceeds 0 in the middle.
    const std::tuple<const char*, const char*, TriVersion::Order, TriVersion::Order> cases[] = {
        {"1.9.9", "2.0.0", BigDiffers, Older},
        {"1.10.0", "1.9.9", Newer, Newer},
        {"1.2.3", "1.2.4", Older, Equal},
        {"1.2.3", "1.2.3.9", Equal, Equal},
    };
    for (const auto& [first, second, whole, middle] : cases) {
        EXPECT_EQ(TriVersion(first).compare(TriVersion(second)), whole) << first;
        EXPECT_EQ(TriVersion(first).compareMiddle(TriVersion(second)), middle) << first;
    }
}

class FileListTest : public testing::Test {
protected:
    FileListTest() { m_local.setRootPath(engine::FileUtils::getPackagePath()); }

    /// Records a file of the content "good", while the disk holds `onDisk`.
    FileInfo install(const std::string& name, int critic, std::optional<std::string> onDisk = "good") {
        if (onDisk) {
            m_roots.add(name, *onDisk);
        }
        // The size 4 and the second digest belong to "good" whatever the disk holds, so another
        // content, or none, puts the record and the file at odds.
        return *m_local.setFileInfo(name, {name, name, "u", md5Hex(name), md5Hex("good"), "1", 4, critic});
    }

    FileList parse(const std::string& xml) const { return FileList(m_roots.add("list.xml", xml)); }

    static std::string encrypted(const std::string& plain) {
        // DES works in blocks of eight bytes, so padding can add up to eight. `length` goes in as
        // the room available and comes back as the bytes written, to which the result is cut.
        engine::Bytes bytes(plain.size() + 8);
        int length = static_cast<int>(bytes.size());
        CryptFunctions::createCrypt(CRYPT_METHOD::DesEcb)
            ->encrypt(engine::asBytes(plain).data(), static_cast<int>(plain.size()), bytes.data(), &length);
        return std::string(engine::asText(bytes).substr(0, static_cast<std::size_t>(length)));
    }

    test::TempRoots m_roots;
    FileList m_local;
};

TEST_F(FileListTest, ValidationChecksTheContentOnlyOfCriticalFiles) {
    install("changed", 0, "evil");
    install("changed-critical", 1, "evil");
    install("gone", 0, std::nullopt);
    install("good-critical", 1);
    install("resized", 0, "longer");
    // The three records dropped are the critical file with wrong content, the missing file, and
    // "longer" with its six bytes instead of four. "evil" has the right length, so `changed`
    // passes because its content is not checked.
    EXPECT_EQ(m_local.validation(), 3);
    EXPECT_THAT(m_local.getFileList(), ElementsAre(Key("changed"), Key("good-critical")));
}

TEST_F(FileListTest, DiffListsWhatDiffersAndCombiningRemovesNothing) {
    FileList remote;
    remote.setCVersion("1.2.0");
    remote.setUrlInfo("u", {"first", "second", "u", "1", 9});
    // `install` puts the same record into `m_local`. The returned reference points at the remote
    // copy, so each line below alters one field on the remote side alone.
    const auto offer = [&](const FileInfo& info) -> FileInfo& { return *remote.setFileInfo(info.name, info); };
    offer(install("same", 1));
    offer(install("digest-ignored", 0)).md52 = "other";
    offer(install("digest", 1)).md52 = "other";
    offer(install("size", 0)).size = 5;
    offer(install("ver", 0)).ver = "2";
    // Both records agree here; the file is wanted because it is not on the disk.
    offer(install("gone", 0, std::nullopt));
    offer({.name = "new"});
    install("withdrawn", 0);

    const FileList wanted = remote.diff(m_local);
    EXPECT_THAT(wanted.getFileList(), ElementsAre(Key("digest"), Key("gone"), Key("new"), Key("size"), Key("ver")));
    // The address entry comes along with the files that need it, but with its second address
    // emptied.
    EXPECT_THAT(*wanted.getUrlInfo("u"), FieldsAre("first", "", "u", "1", 9));

    m_local.combineWith(wanted);
    // Seven files were installed locally and "new" makes eight; "withdrawn" stays although the
    // remote list does not name it. The version is taken over too, the addresses are not.
    EXPECT_EQ(m_local.getFileList().size(), 8U);
    EXPECT_EQ(m_local.getFileList().at("ver").ver, "2");
    EXPECT_EQ(m_local.getCVersion(), "1.2.0");
    EXPECT_EQ(m_local.getUrlInfo("u"), nullptr);
}

TEST_F(FileListTest, TheLocalFileHasItsFixedLayoutAndNoCutOfItLoads) {
    // Each text follows its length, a four-byte number with the lowest byte first. An octal escape
    // ends after three digits, so `\0001` is a zero byte and then the character 1. The `s` suffix
    // keeps the zero bytes, which a plain C string would end at.
    const std::string head = "\5\0\0\0001.0.0"
                             "\1\0\0\0S"
                             "\1\0\0\0C"
                             "\1\0\0\0U"s;
    // The last two fields are bare numbers: the bytes 1, 2, 0, 0 make 0x201, the size, and the 3
    // is `critic`.
    const std::string record = "\1\0\0\0n"
                               "\1\0\0\0l"
                               "\1\0\0\0u"
                               "\1\0\0\0a"
                               "\1\0\0\0b"
                               "\1\0\0\0v"
                               "\1\2\0\0"
                               "\3\0\0\0"s;
    const std::string file = encrypted(head + "\1\0\0\0"s + record);

    const std::string path = m_roots.add("list.HUM", file);
    const FileList list(path);
    EXPECT_EQ(list.getSVersion() + list.getCVersion() + list.getUrl(), "SCU");
    EXPECT_THAT(list.getFileList().at("n"), FieldsAre("n", "l", "u", "a", "b", "v", 0x201, 3));
    ASSERT_TRUE(list.save(path + "2"));
    EXPECT_EQ(engine::readFileText(path + "2"), file);
    // The parent of this path is a regular file, so nothing can be created there, and `save`
    // reports it instead of throwing.
    EXPECT_FALSE(list.save(path + "/below-a-file"));

    // The first claims 2147483647 records but holds one, so the count cannot be relied on. The
    // second is complete and has no files, but its leading version reads 2.0.0 instead of 1.0.0.
    std::vector<std::string> damaged = {encrypted(head + "\xFF\xFF\xFF\x7F" + record),
                                        encrypted("\5\0\0\0002"s + head.substr(5) + "\0\0\0\0"s)};
    // Steps of four cut both between cipher blocks and in the middle of one, from the empty file
    // up to just short of the whole.
    for (std::size_t length = 0; length < file.size(); length += 4) {
        damaged.push_back(file.substr(0, length));
    }
    for (const std::string& bytes : damaged) {
        FileList untouched;
        EXPECT_FALSE(untouched.load(m_roots.add("damaged.hum", bytes))) << bytes.size();
        // The head of the damaged data carries "C" as its version; a load that stored fields
        // before it had read everything would show that here.
        EXPECT_EQ(untouched.getCVersion(), "1.0.0");
    }
}

TEST_F(FileListTest, ReadsTheServersXml) {
    const FileList list = parse(R"(<zolta-um version="1.0.0">
        <filelist sversion="3" cversion="1.2.3" upgradeUrl="http://store/?a=1&amp;b=2">
          <name>outside any entry</name>
          <file><note>unknown</note><name> a &#38; b </name><md51>A</md51><md52>B</md52><ver>1<x>y</x>2</ver>
                <addr>not for files</addr><size>12kb</size><critic>yes</critic><url>pack</url></file>
          <critic>7</critic>
          <file><name>a&amp;b</name><ver>duplicate</ver></file>
          <ver>stray after a duplicate</ver>
          <file><ver>nameless</ver></file>
        </filelist>
        <urllist>
          <url><name>pack</name><addr>first</addr><addr2>second</addr2><ver>5</ver><size>99999999999</size></url>
          <url><name>pack</name><addr>duplicate</addr></url>
        </urllist></zolta-um>)");

    EXPECT_EQ(list.getSVersion(), "3");
    EXPECT_EQ(list.getCVersion(), "1.2.3");
    EXPECT_EQ(list.getUpgradeUrl(), "http://store/?a=1&b=2");
    // The second entry of the same name and the one without a name add nothing.
    ASSERT_THAT(list.getFileList(), ElementsAre(Key("a&b")));
    // The 7 comes from the `critic` after the closed entry, which still reaches the file read
    // last, whereas the `ver` after the duplicate reaches none. Text around an unknown inner
    // element is joined, 1 and 2 to "12", and "12kb" is read as 12.
    EXPECT_THAT(list.getFileList().at("a&b"), FieldsAre("a&b", "", "pack", "A", "B", "12", 12, 7));
    EXPECT_THAT(*list.getUrlInfo("pack"), FieldsAre("first", "second", "pack", "5", 2147483647));
}

TEST_F(FileListTest, TellsBadXmlFromAnUnknownFormat) {
    EXPECT_THROW(parse(""), XmlParseError);
    EXPECT_THROW(parse("<filelist><file></filelist>"), XmlParseError);
    EXPECT_THROW(FileList("no-such-file.xml"), XmlParseError);
    // This text is also cut short, yet the format error wins: the root element is judged before
    // the parser meets the missing end.
    EXPECT_THROW(parse("<zolta-um><never-closed>"), UMVerError);
    EXPECT_EQ(parse("<filelist/>").getCVersion(), "");
}

} // namespace
} // namespace zolta
