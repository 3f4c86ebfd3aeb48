#include "fuzz/Readers.h"

#include "Classes/Zolta-Animation/ZtCharaInst.h"
#include "Classes/Zolta-Animation/ZtCharactorManager.h"
#include "Classes/Zolta-Animation/ZtCharactorParser.h"
#include "Classes/crypt/CryptFunctions.h"
#include "Classes/data/Json.h"
#include "Classes/data/Plist.h"
#include "Classes/data/UnzipFile.h"
#include "Classes/resources/ZSourceCache.h"
#include "Classes/update/DownloadList.h"
#include "Classes/update/FileList.h"
#include "game/battle/playback/BattleRecord.h"
#include "game/battle/replay/ReplayInfo.h"
#include "game/battle/reward/ZBattleReward.h"
#include "game/battle/split/ZTreasuryCell.h"
#include "game/common/ZActiveData.h"
#include "game/common/boss/ZMonsterRankCell.h"
#include "game/common/ladder/LadderInfo.h"
#include "game/common/shop/Purchase.h"
#include "game/foundation/config/LoadConfig.h"
#include "game/foundation/config/Scrambler.h"
#include "game/foundation/model/ZNotifyInfo.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/net/ReplyStatus.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/guild/model/ZFaction.h"
#include "game/guild/model/ZFactionHelper.h"
#include "game/modes/contest/ZGodFightRevengeWindow.h"
#include "game/modes/contest/ZGodRankWindow.h"
#include "game/modes/hell/ZHellRank.h"
#include "game/shop/events/ZActiveExchange.h"
#include "platform/core/AutoreleasePool.h"
#include "platform/core/Dictionary.h"
#include "platform/core/Log.h"
#include "platform/files/FileSystem.h"
#include "platform/files/FileUtils.h"
#include "platform/files/Plist.h"
#include "platform/layout/LayoutReader.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Node.h"
#include "tests/support/Paths.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

/// Puts the bytes where the library finds them under that name, and returns the file's path.
std::string asFile(std::string_view name, std::string_view bytes) {
    const fs::path path = engine::FileUtils::getPackagePath().append(name);
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes));
    return path;
}

void json(std::string_view bytes) {
    const engine::AutoreleasePool pool;
    zolta::dictionaryToJSON(zolta::dictionaryFromJSON(bytes));
}

void plist(std::string_view bytes) {
    const engine::AutoreleasePool pool;
    zolta::dictionaryFromPlist(bytes);
    engine::parsePlist(bytes, "input");
}

void sheet(std::string_view bytes) {
    const engine::AutoreleasePool pool;
    asFile("ui/input.plistb", bytes);
    zolta::ZSourceCache::getInstance()->addSpriteFramesWithPList("ui/input.plist");
    zolta::ZSourceCache::getInstance()->clear();
    engine::spriteFrameCache().removeFramesOf(nullptr);
}

void layout(std::string_view bytes) {
    const engine::AutoreleasePool pool;
    asFile("input.ccbi", bytes);
    engine::LayoutReader().read("input.ccbi", {480, 320});
    engine::LayoutReader::purgeCache();
}

/// Builds the character and plays each of its animations; its sheets are then given back as when the game destroys
/// a character, so that no input leaves anything behind for the next.
template <class Parser>
void character(std::string_view bytes) {
    if (const auto parsed = Parser().parseData(bytes, "input")) {
        parsed->build();
        {
            zolta_animation::ZtCharaInst instance(parsed);
            for (const auto& [name, animation] : parsed->getAnimas()) {
                instance.playAniByName(name, 0.0F);
                instance.setAni(animation, static_cast<float>(animation->getLength()) / 3);
            }
        }
        for (const auto& sheet : parsed->getPLists()) {
            zolta_animation::ZtCharactorManager::SharedCharactorManager()->removePlist(sheet);
        }
    }
    zolta_animation::ZtSplineInterp::Purge();
}

/// PVR and ETC1. The other formats are read by the system's libraries.
void image(std::string_view bytes) {
    engine::Image::decode(engine::asBytes(bytes), "input");
}

/// Remembers each file that is asked for, in the order of the first asking.
class NameRecorder : public engine::FileUtils {
public:
    std::string fullPathForFilename(std::string_view name) override {
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.emplace_back(name);
        }
        return FileUtils::fullPathForFilename(name);
    }

    std::vector<std::string> names;
};

/// The files that loading the configuration reads, in its order.
std::vector<std::string> recordTableFiles() {
    auto recorder = std::make_unique<NameRecorder>();
    NameRecorder& recorded = *recorder;
    engine::FileUtils::setInstance(std::move(recorder));
    {
        const engine::AutoreleasePool pool;
        game::loadConfig();
    }
    std::vector<std::string> names = std::move(recorded.names);
    engine::FileUtils::setInstance(nullptr);
    return names;
}

/// Ends one table's tokens in an input; a byte that no table holds.
constexpr char kTableEnd = '\x01';

/// Its texts reach the tables through the tokens that are its keys, so it is the sample's own.
void installSubstitutions() {
    const std::string name = game::ZLocalString::getLocalPath() + "LocalConfig.plist";
    if (const std::optional<std::string> text = engine::readFileText(test::contentDir() / name)) {
        asFile(name, *text);
    }
}

const std::vector<std::string>& tableFiles() {
    static const std::vector<std::string> names = [] {
        installSubstitutions();
        return recordTableFiles();
    }();
    return names;
}

/// Each table has an input of its own: the input's parts between `kTableEnd` go to the tables in the order that they
/// are read, and those beyond the last part are empty. So a table's own columns, and those that one table takes from
/// another, are each fuzzed with tokens of their own.
void tables(std::string_view bytes) {
    for (const std::string& name : tableFiles()) {
        const std::size_t end = std::min(bytes.find(kTableEnd), bytes.size());
        std::string scrambled(bytes.substr(0, end));
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        game::scramble(scrambled);
        asFile(name, scrambled);
    }
    const engine::AutoreleasePool pool;
    game::loadConfig();
}

/// The sample's tables as inputs of `tables`, one for each table.
std::vector<std::string> tableSeeds() {
    std::vector<std::string> seeds;
    const std::vector<std::string>& names = tableFiles();
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (std::optional<std::string> tokens = engine::readFileText(test::contentDir() / names[index])) {
            game::scramble(*tokens);
            seeds.push_back(std::string(index, kTableEnd) + *tokens);
        }
    }
    return seeds;
}

/// What the model takes from a reply, or from a part of one, as the screens hand it on. The player's data is left to
/// the play scripts' damaged replies: reading it shows boxes and reports the guide's steps.
void readReplyPart(engine::DataView part) {
    using namespace game;
    ReplyStatus::parse(part);
    ShopBuyResult::parse(part);
    ZUIHelper::parseRewardInfo(part);
    ZBattleReward::itemsOf(part);
    parse2seq(part);
    parseParties(part);
    ReplayInfo::parse(part);
    ReplayInfo::parseStage(part);
    ZTreasuryExchange::parse(part);
    ZActiveData::ZActiveItem::parse(part);
    ExchangeOffer::parse(part);
    MonsterRankInfo::parse(part);
    ZHellRank::_tHellRankInfo::parse(part);
    ContestRankItem::parse(part);
    ContestVideo::parse(part);
    ladder::updateMyInfo(part);
    if (const Ref<ZNotifyItemBase> notice = ZNotifyItemBase::ParseDic(part)) {
        notice->getID();
    }
    ZFaction::readReply(part);
    ZFaction::parseTechInfo(part);
    ZFactionHelper::ParseKeyDonateInfo(part);
    std::vector<_tFcMemInfo> members;
    ZFactionHelper::ParseFcMemArrInfo(members, part, "UBInfo", true);
    std::vector<_tFcItemInfo> guilds;
    ZFactionHelper::ParseFcItemArrInfo(guilds, part);
    std::vector<_tFcDonate> donations;
    ZFactionHelper::ParseFcDonateInfo(donations, part);
    std::vector<_tFcEventInfo> events;
    ZFactionHelper::ParseFcEventInfo(events, part);
    std::vector<_tFcGoldAct> gold;
    ZFactionHelper::ParseFcGoldAckInfo(gold, part);
    std::vector<_tFcFygItemInfo> fortunes;
    ZFactionHelper::ParseFcFygItemInfo(fortunes, part);
    std::vector<_tFcCaveInfo> caves;
    ZFactionHelper::ParseFcCaveInfo(caves, part);
    std::vector<_tFcShopItemInfo> shop;
    ZFactionHelper::ParseFcShopItemInfo(shop, part);
    std::vector<_tFcPaRankItem> playerRanks;
    ZFactionHelper::ParseFcRankInfo(playerRanks, part);
    std::vector<_tFcRankFc> guildRanks;
    ZFactionHelper::ParseFcRankInfo(guildRanks, part);
    std::vector<_tFcRankItem> ranks;
    ZFactionHelper::ParseFcRankInfo(ranks, part);
    for (const _tFcMemInfo& member : members) {
        ZFactionHelper::GetJobName(member);
        ZFactionHelper::GetJobExp(member);
        ZFactionHelper::GetJobExpPrecent(member);
    }
    if (part.isText()) {
        const std::string& text = part.asString();
        std::vector<int> numbers;
        ZUserBag::parseIntStr(text, numbers);
        ZFactionHelper::CanTechLevelUp(text);
        ZFactionHelper::lvupstr(text);
        ZFactionHelper::replaceln(text);
        ZFactionHelper::isSloganAllowed(text);
    }
}

/// The reply, and each part of it a few levels down: readers are handed parts as often as whole replies.
void readReplyParts(engine::DataView part, int depth) {
    readReplyPart(part);
    if (depth == 0) {
        return;
    }
    if (part.isArray()) {
        for (const engine::DataView element : part) {
            readReplyParts(element, depth - 1);
        }
    } else {
        for (const auto& [key, member] : part.members()) {
            readReplyParts(member, depth - 1);
        }
    }
}

/// The replies of the server, as the game's models read them; the tables are the sample's, as replies name their rows.
void reply(std::string_view bytes) {
    [[maybe_unused]] static const bool loaded = [] {
        for (const std::string& name : tableFiles()) {
            if (const std::optional<std::string> tokens = engine::readFileText(test::contentDir() / name)) {
                asFile(name, *tokens);
            }
        }
        const engine::AutoreleasePool pool;
        game::loadConfig();
        return true;
    }();
    const engine::AutoreleasePool pool;
    readReplyParts(zolta::dictionaryFromJSON(bytes), 3);
}

void updateXml(std::string_view bytes) {
    try {
        zolta::FileList(asFile("list.xml", bytes)).searchUrls();
    } catch (const zolta::XmlParseError&) {
    } catch (const zolta::UMVerError&) {
    }
}

/// The input is the plain text, or no mutation would get past the cipher. The copies that it lists are looked for in a
/// folder that holds one file.
void localList(std::string_view bytes) {
    static const std::string root = [] {
        asFile("installed/AB/a", "abc");
        return engine::FileUtils::getPackagePath() + "installed/";
    }();
    std::string encrypted(bytes.size() + 8, '\0');
    int length = static_cast<int>(encrypted.size());
    zolta::CryptFunctions::createCrypt(zolta::CRYPT_METHOD::DesEcb)
        ->encrypt(engine::asBytes(bytes).data(), static_cast<int>(bytes.size()),
                  reinterpret_cast<unsigned char*>(encrypted.data()), &length);
    zolta::FileList list(asFile("list.hum", encrypted.substr(0, static_cast<std::size_t>(length))));
    list.setRootPath(root);
    list.validation();
}

/// With a skip list and a keep list, progress and conversion, so that each of them meets names from outside.
void zip(std::string_view bytes) {
    const std::string folder = engine::FileUtils::getWritablePath() + "unpacked/";
    zolta::unzipFile(
        asFile("input.zip", bytes), "", folder, {"png"}, {"b.png"}, [](float) {}, true);
    std::error_code tooDeep;
    fs::remove_all(folder, tooDeep);
}

} // namespace

const std::map<std::string, Reader>& readers() {
    static const test::TempDir scratch;
    static const auto all = [] {
        engine::setLogSink([](engine::Severity, std::string_view) {});
        engine::FileUtils::setRoots((scratch.path() / "package").string(), (scratch.path() / "data").string());
        return std::map<std::string, Reader>{
            {"json", json},
            {"plist", plist},
            {"sheet", sheet},
            {"layout", layout},
            {"image", image},
            {"tables", tables},
            {"reply", reply},
            {"update-xml", updateXml},
            {"local-list", localList},
            {"zip", zip},
            {"character", character<zolta_animation::ZtCharactorBinParser>},
            {"character-xml", character<zolta_animation::ZtCharactorXmlParser>},
        };
    }();
    return all;
}

std::vector<std::string> sampleSeeds(const std::string& reader) {
    readers();
    return reader == "tables" ? tableSeeds() : std::vector<std::string>{};
}

} // namespace fuzz
