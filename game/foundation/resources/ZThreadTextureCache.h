/// The cache of large pictures (cards, heads), and the worker that decodes them without stalling a frame.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/BackgroundWork.h"
#include "platform/core/Ref.h"
#include "platform/core/StringMap.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {
class Texture;
}
namespace zolta {
class ZThread;
}

namespace game {

/// Takes a requested texture on the main thread, or null while that is not there yet.
using ZSettingFun = std::function<void(Texture* texture)>;

/// Textures are known by their file's name without its folder, so two folders share a picture of one name. Everything
/// here is called on the main thread. The worker sees only paths: it never holds a requester or a texture.
class ZThreadTextureCache : public Object {
public:
    static ZThreadTextureCache* getInstance();

    /// Starts the worker, unless it runs. Requests wait until then.
    void start();

    /// Calls back at once: with the cached texture, or with null and later again with the loaded one. That second call
    /// does not come if the file cannot be read, or if the same `target` has made another request meanwhile. The target
    /// may be null, and is kept alive until the request is done.
    void loadTexture(Object* target, std::string_view path, ZSettingFun callback);
    /// The target's request under way will not be delivered.
    void cancelRequest(const Object* target) { m_latestTickets.erase(target); }

    /// Finds the texture or loads it at once; null when it cannot be had.
    Texture* addImage(std::string_view path);
    void addToCache(std::string_view path, Texture* texture);

    /// For a user that is about to let the texture go: drops it if the worker loaded it and there is no other user.
    void removeTexture(const Texture* texture);
    /// While off, `removeTexture` does nothing.
    bool isAutoRelease() const { return m_autoRelease; }
    void setAutoRelease(bool autoRelease) { m_autoRelease = autoRelease; }
    /// Drops the textures that nothing else holds.
    void removeUnusedTexture();

private:
    using Ticket = std::uint64_t;

    /// A request as the main thread keeps it.
    struct ZThreadData {
        Ref<Object> target;
        ZSettingFun callback;
    };
    /// A request as the worker sees it.
    struct Job {
        Ticket ticket = 0;
        std::string path;
        BackgroundWork work;
    };

    Texture* find(std::string_view path) const;
    void onThreadLoadTexture(ZThread* thread);
    void deliver(Ticket ticket, Texture* texture);

    bool m_started = false;
    bool m_autoRelease = true;
    Ticket m_lastTicket = 0;
    std::unordered_map<Ticket, ZThreadData> m_requests;
    std::unordered_map<const Object*, Ticket> m_latestTickets;
    /// The keys of the textures that the worker loaded.
    std::unordered_map<const Texture*, std::string> m_names;

    mutable std::mutex m_mutex; ///< Guards the two below; only the main thread changes the textures.
    StringMap<Ref<Texture>> m_textures;
    std::deque<Job> m_jobs;
    std::condition_variable m_jobQueued;
};

} // namespace game
