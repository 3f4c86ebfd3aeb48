/// Pictures from outside addresses, the profile pictures of messenger friends: fetched one at a time over HTTP, kept
/// on the device, and shown by `ZUrlImage`.
#pragma once

#include "game/foundation/Prelude.h"
#include "game/foundation/net/Listener.h"
#include "platform/scene/Node.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
struct HttpResponse;
class Texture;
} // namespace engine

namespace game {

class ZRichSprite;

/// Announced with a dictionary of the "url" and its "texture".
inline constexpr std::string_view kUrlImageLoaded = "notifyurlimageloaded";

class ZUrlImageCache {
public:
    static ZUrlImageCache* getInstance();

    /// A picture on the device is announced before this returns; any other is queued, once.
    void loadImage(std::string_view url);
    /// Empties the queue. The download in flight still completes and is announced.
    void stopAllLoading() { m_queue.clear(); }

    /// Where the picture of that address is kept: its own folder, under a digest of the whole address.
    static std::string cachedPath(std::string_view url);
    /// Only these are fetched.
    static bool isFetchable(std::string_view url);
    /// The addresses that wait or are in flight.
    std::size_t queued() const { return m_queue.size() + (m_inFlight ? 1 : 0); }

private:
    void doNextLoading();
    void onHttpRequestCompleted(const std::string& url, const HttpResponse& response);
    static void announce(const std::string& url, Texture* texture);

    std::optional<std::string> m_inFlight;
    std::deque<std::string> m_queue;
};

/// Shows the picture of an address over the whole of its content size, and the default one until it has come.
class ZUrlImage : public Node, public Listener {
public:
    ZUrlImage();

    void setImageUrl(std::string_view url);
    /// Null shows the default picture.
    void setTexture(Texture* texture);
    ZRichSprite* getSprite() const { return m_sprite; }
    /// The picture is stretched over it.
    void setContentSize(Size size) override;

    static constexpr std::string_view kDefaultPicture = "game/img/linedefaulticon.png";

private:
    void notifyImageLoaded(Object* payload);
    void fit();

    ZRichSprite* m_sprite = nullptr;
    std::string m_url;
};

} // namespace game
