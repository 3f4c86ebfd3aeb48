/*
 * Turns picture addresses into textures: a request is answered from the device if the picture was
 * stored before, and otherwise waits in a queue worked off one download at a time. Asker and
 * result are joined only by the kUrlImageLoaded announcement, so the widget remembers its address
 * and picks out the announcement that carries it. A finished download, good or bad, starts the
 * next one. A failed one is not announced, which leaves the widget showing what it had.
 */
#include "game/account/messenger/ZUrlImageCache.h"

#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/resources/ZThreadTextureCache.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "platform/core/Dictionary.h"
#include "platform/core/Notifications.h"
#include "platform/core/Singleton.h"
#include "platform/core/String.h"
#include "platform/files/FileUtils.h"
#include "platform/http/HttpClient.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>

namespace game {
namespace {

constexpr std::string_view kFolder = "urlimages/";
constexpr std::string_view kTag = "GET IMAGE";

/// FNV-1a, which spreads addresses well enough for names of files.
std::uint64_t digestOf(std::string_view text) {
    // The product is meant to wrap modulo 2^64, and the cast keeps bytes above 127 from being
    // sign-extended where char is signed. Stored files are named by the result, so a change here
    // orphans them.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char lower, char c) { return std::tolower(static_cast<unsigned char>(c)) == lower; });
}

} // namespace

ZUrlImageCache* ZUrlImageCache::getInstance() {
    return &immortal<ZUrlImageCache>();
}

std::string ZUrlImageCache::cachedPath(std::string_view url) {
    return fmt::format("{}{}{:016x}.pic", FileUtils::getWritablePath(), kFolder, digestOf(url));
}

bool ZUrlImageCache::isFetchable(std::string_view url) {
    return startsWith(url, "http://") || startsWith(url, "https://");
}

void ZUrlImageCache::announce(const std::string& url, Texture* texture) {
    auto payload = make<Dictionary>();
    payload->set("url", make<String>(url));
    payload->set("texture", Ref<Object>(texture));
    notifications().post(kUrlImageLoaded, payload.get());
}

void ZUrlImageCache::loadImage(std::string_view url) {
    if (url.empty() || !isFetchable(url)) {
        return;
    }
    const std::string path = cachedPath(url);
    // With an error_code, a missing file is a plain false and not an exception. A file that yields
    // no texture falls through to a new download, which replaces it on success.
    if (std::error_code error; std::filesystem::is_regular_file(path, error)) {
        if (Texture* texture = ZUserBag::textureWithName(path)) {
            announce(std::string(url), texture);
            return;
        }
    }
    // An empty m_inFlight equals no address. One download serves all widgets that wait for the
    // same address.
    if (m_inFlight == url || std::ranges::find(m_queue, url) != m_queue.end()) {
        return;
    }
    m_queue.emplace_back(url);
    doNextLoading();
}

void ZUrlImageCache::doNextLoading() {
    if (m_inFlight || m_queue.empty()) {
        return;
    }
    const std::string url = m_queue.front();
    m_queue.pop_front();
    // Set before the send, because the completion clears it. The callback holds a bare this, so
    // the cache must outlive its requests.
    m_inFlight = url;
    HttpClient::getInstance().send(
        {url, std::string(kTag)}, [this, url](const HttpResponse& response) { onHttpRequestCompleted(url, response); });
}

void ZUrlImageCache::onHttpRequestCompleted(const std::string& url, const HttpResponse& response) {
    if (response.succeeded) {
        const std::string path = cachedPath(url);
        if (std::optional<Image> image = Image::decode(response.body, url)) {
            const Ref<Texture> texture = make<Texture>(std::move(*image));
            // Announced before the file is written, so a failure to store costs only the copy on
            // the device. The address still counts as in flight here, so a listener that asks for
            // another picture just queues it.
            announce(url, texture.get());
            std::error_code error;
            std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
            if (std::ofstream file(path, std::ios::binary | std::ios::trunc); file) {
                file.write(reinterpret_cast<const char*>(response.body.data()),
                           static_cast<std::streamsize>(response.body.size()));
            }
            ZThreadTextureCache::getInstance()->addToCache(path, texture.get());
        }
    }
    // Cleared after success and failure alike, and before the next call: doNextLoading returns at
    // once while it is set, and the queue would stall.
    m_inFlight.reset();
    doNextLoading();
}

ZUrlImage::ZUrlImage() {
    auto sprite = make<ZRichSprite>();
    m_sprite = sprite.get();
    m_sprite->setAnchor({});
    addChild(std::move(sprite));
    observe(kUrlImageLoaded, &ZUrlImage::notifyImageLoaded);
    setTexture(nullptr);
}

void ZUrlImage::setImageUrl(std::string_view url) {
    // The same address again keeps the current picture but still asks the cache, which retries an
    // earlier failure. m_url must be set before loadImage, since a stored picture is announced
    // inside that call.
    if (url.empty() || url != m_url) {
        m_url = std::string(url);
        setTexture(nullptr);
        if (url.empty()) {
            return;
        }
    }
    ZUrlImageCache::getInstance()->loadImage(url);
}

void ZUrlImage::setTexture(Texture* texture) {
    if (!texture) {
        texture = ZUserBag::textureWithName(kDefaultPicture);
    }
    m_sprite->setTexture(texture);
    fit();
}

void ZUrlImage::setContentSize(Size size) {
    Node::setContentSize(size);
    fit();
}

// Scales each axis on its own: a 200x100 texture in a 50x50 node gets 0.25 and 0.5. A missing or
// empty texture gets scale 0, which avoids a division by zero and shows nothing until the next
// fit.
void ZUrlImage::fit() {
    const Texture* texture = m_sprite->getTexture();
    const Size size = texture ? texture->getContentSize() : Size{};
    if (size.width <= 0 || size.height <= 0) {
        m_sprite->setScale(0);
        return;
    }
    m_sprite->setScale(getContentSize().width / size.width, getContentSize().height / size.height);
}

void ZUrlImage::notifyImageLoaded(Object* payload) {
    const DataView announcement(payload);
    auto* texture = dynamic_cast<Texture*>(announcement["texture"].object());
    // Each widget hears the announcements for all addresses. The comparison also drops a late
    // picture for an address the widget has since left.
    if (texture && !m_url.empty() && announcement["url"].asString() == m_url) {
        setTexture(texture);
    }
}

} // namespace game
