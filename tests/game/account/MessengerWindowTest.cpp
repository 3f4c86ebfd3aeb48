/*
 * Checks the window that lists messenger friends: the pictures in its rows, when it asks the
 * server about the friends, and how it words an unusual ladder position. Friends arrive through
 * command 2008, before or after the window opens, and a message box has to be confirmed before the
 * list appears. Pictures come from a loopback server that also records what was requested.
 */
#include "game/account/AccountScreens.h"
#include "game/account/messenger/ZFriendMainForLine.h"
#include "game/account/messenger/ZUrlImageCache.h"
#include "game/foundation/Screens.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LoopbackServer.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

using namespace game;

namespace {

using MessengerWindow = test::GameTest;

TEST_F(MessengerWindow, RowsShowTheFriendsPicturesFromTheirAddresses) {
    // A picture of 6 by 6 pixels with 4 bytes each. Its width identifies it later as the one that
    // was downloaded.
    std::vector<std::uint8_t> pixels(6 * 6 * 4, 200);
    const std::string file =
        (std::filesystem::temp_directory_path() / fmt::format("messenger-{}.png", ::getpid())).string();
    ASSERT_TRUE(engine::Image(6, 6, engine::PixelFormat::Rgba8888, std::move(pixels)).savePng(file));
    std::ifstream in(file, std::ios::binary);
    test::LoopbackServer server;
    // The server is given the bytes themselves, so the file can be removed right after.
    server.serve("/malee.png", {std::istreambuf_iterator<char>(in), {}});
    std::filesystem::remove(file);

    logIn();
    play(fmt::format(
        R"(command 2008 {{"FriendList": [{{"mid": "line-malee", "displayName": "Malee", "pictureUrl": "{}"}},
                                                   {{"mid": "line-niran", "displayName": "Niran", "pictureUrl": ""}}]}})",
        server.url("/malee.png")));
    screens::open(screens::LineFriends);
    play("until ZMessageBox\ntap onOkClick\nuntil ZFriendMainForLine\nwait 0.5");
    // There is one request for two friends: an empty address is not fetched, and that row gets the
    // default icon.
    EXPECT_THAT(server.takeRequests(), testing::ElementsAre("/malee.png"));

    const auto pictureOf = [this](int row) -> const Texture* {
        auto& cell = find<ZFriendForLineCell>(fmt::format("m_pTable[{}]/ZFriendForLineCell", row));
        return cell.getUrlImage()->getSprite()->getTexture();
    };
    ASSERT_TRUE(pictureOf(0));
    EXPECT_EQ(pictureOf(0)->getPixelSize().width, 6);
    ASSERT_TRUE(pictureOf(1));
    EXPECT_TRUE(pictureOf(1)->getFileName().ends_with("linedefaulticon.png"));
}

TEST_F(MessengerWindow, AsksTheServerOnceFriendsAreKnown) {
    logIn();
    // With no friends there is nobody to ask about, so 916 must wait. The first list with a friend
    // triggers it; a longer list after that adds a row but sends no second request.
    play(R"(command 2008 {"FriendList": []})");
    screens::open(screens::LineFriends);
    play(R"(until ZMessageBox
            tap onOkClick
            until ZFriendMainForLine
            expect unsent 916
            command 2008 {"FriendList": [{"mid": "line-malee", "displayName": "Malee"}]}
            expect sent 916 exactly {"LID": ["line-malee"]}
            command 2008 {"FriendList": [{"mid": "line-malee", "displayName": "Malee"}, {"mid": "line-niran"}]}
            expect unsent 916
            expect rows m_pTable 2)");
}

TEST_F(MessengerWindow, ALadderLayerPastEveryGradeIsShownWithoutOne) {
    logIn();
    // The layer is the largest 32-bit int, far past the last grade. The grade's name is left out
    // and the text starts at the comma; LdRk counts from 0, so 3 reads as rank 4.
    play(R"(command 2008 {"FriendList": [{"mid": "line-malee", "displayName": "Malee"}]}
            reply 916 {"Friend": [{"UID": 5}], "Info": [{"LID": "line-malee", "LdLv": 2147483647, "LdRk": 3}]})");
    screens::open(screens::LineFriends);
    play(R"(until ZMessageBox
            tap onOkClick
            until ZFriendMainForLine
            expect text m_pTable[0]/m_pLadderNo ", rank 4")");
}

} // namespace
