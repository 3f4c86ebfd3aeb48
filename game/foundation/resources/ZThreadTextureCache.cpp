/*
 * Decodes pictures on a worker thread and hands them to the main thread. loadTexture answers from
 * the cache, or stores the callback under a new ticket and queues a job with that ticket and the
 * path. The worker takes one job per pass, decodes it, and waits while the main thread creates and
 * caches the texture and calls deliver. The ticket links the two sides, and m_latestTickets
 * decides whether a target still wants the result.
 */
#include "game/foundation/resources/ZThreadTextureCache.h"

#include "Classes/clock/ZThread.h"
#include "Classes/clock/ZTimerManager.h"
#include "platform/core/Singleton.h"
#include "platform/render/TextureCache.h"

namespace game {
namespace {

// "cards/12.png" gives "12.png". Without a slash, npos + 1 wraps to 0 and the whole path is the
// key.
std::string_view keyOf(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

} // namespace

ZThreadTextureCache* ZThreadTextureCache::getInstance() {
    return &immortal<ZThreadTextureCache>();
}

void ZThreadTextureCache::start() {
    if (!std::exchange(m_started, true)) {
        ZTimerManager::getInstance(); // the clock takes the thread of its first caller for the main one
        ZThread::createThreadAutoRelease(this, &ZThreadTextureCache::onThreadLoadTexture, ZThread::kUntilFinished);
    }
}

Texture* ZThreadTextureCache::find(std::string_view path) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_textures.find(keyOf(path));
    return found == m_textures.end() ? nullptr : found->second.get();
}

void ZThreadTextureCache::loadTexture(Object* target, std::string_view path, ZSettingFun callback) {
    // Done even when the texture is cached, as an older request that finishes later would
    // otherwise replace the picture set now.
    cancelRequest(target);
    if (Texture* texture = find(path)) {
        callback(texture);
        return;
    }
    Job job{++m_lastTicket, std::string(path), {}};
    // Must come before the callback is moved into m_requests.
    callback(nullptr);
    if (target) {
        m_latestTickets[target] = job.ticket;
    }
    m_requests.emplace(job.ticket, ZThreadData{target, std::move(callback)});

    const std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
    m_jobQueued.notify_one();
}

void ZThreadTextureCache::onThreadLoadTexture(ZThread*) {
    std::unique_lock lock(m_mutex);
    m_jobQueued.wait(lock, [this] { return !m_jobs.empty(); });
    const Job job = std::move(m_jobs.front());
    m_jobs.pop_front();
    // Released before decoding, so that the main thread can go on using the cache, and because
    // find locks the same mutex, which is not recursive.
    lock.unlock();

    // The hand-off owns the picture, as it may run long after this thread has stopped waiting for it.
    const bool wasCached = find(job.path) != nullptr;
    const auto image = std::make_shared<std::optional<Image>>(wasCached ? std::nullopt : Image::load(job.path));
    auto handOff = make<ZInvocation>([this, ticket = job.ticket, path = job.path, wasCached, image] {
        if (!find(path) && (wasCached || *image)) {
            // A picture that was cached a moment ago has been dropped since, and has to be read here after all.
            const Ref<Texture> texture =
                wasCached ? Texture::fromFile(path) : Texture::fromLoadedFile(std::move(**image), path);
            if (texture) {
                addToCache(path, texture);
                m_names.emplace(texture, keyOf(path));
            }
        }
        deliver(ticket, find(path));
    });
    // Waiting spreads the uploads over the frames, and lets a second request for this file find it cached.
    ZTimerManager::getInstance()->processOnMainThread(std::move(handOff), true);
}

void ZThreadTextureCache::deliver(Ticket ticket, Texture* texture) {
    // Taking the entry out first lets the callback start new requests without touching it, and
    // keeps the target alive until this returns. A ticket must be delivered exactly once, as a
    // missing one has no entry to move from.
    const ZThreadData request = std::move(m_requests.extract(ticket).mapped());
    if (request.target) {
        const auto latest = m_latestTickets.find(request.target);
        // If a target asked with ticket 7 and then 8, 7 is dropped here and 8 goes through. A
        // cancelled target has no entry at all.
        if (latest == m_latestTickets.end() || latest->second != ticket) {
            return;
        }
        m_latestTickets.erase(latest);
    }
    if (texture) {
        request.callback(texture);
    }
}

Texture* ZThreadTextureCache::addImage(std::string_view path) {
    if (Texture* cached = find(path)) {
        return cached;
    }
    Texture* texture = path.empty() ? nullptr : textureCache().load(path);
    if (texture) {
        addToCache(path, texture);
        // From here on m_textures is the cache that keeps the texture. It gets no entry in
        // m_names, so removeTexture passes it over and removeUnusedTexture is what can drop it.
        textureCache().remove(texture);
    }
    return texture;
}

void ZThreadTextureCache::addToCache(std::string_view path, Texture* texture) {
    if (texture && texture != find(path)) {
        // Forgets the texture being replaced while its address still belongs to it. This has to
        // precede the lock, since find takes it too.
        m_names.erase(find(path));
        const std::lock_guard lock(m_mutex);
        m_textures[std::string(keyOf(path))] = texture;
    }
}

void ZThreadTextureCache::removeTexture(const Texture* texture) {
    constexpr int kCacheAndLastUser = 2;
    const auto name = m_names.find(texture);
    // One reference is the cache's and one the caller's; a third means another user, and the
    // texture stays.
    if (m_autoRelease && name != m_names.end() && texture->getReferenceCount() == kCacheAndLastUser) {
        const std::lock_guard lock(m_mutex);
        m_textures.erase(name->second);
        m_names.erase(name);
    }
}

void ZThreadTextureCache::removeUnusedTexture() {
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_textures, [this](const auto& entry) {
        // The single reference left is the one in m_textures itself.
        const bool unused = entry.second->getReferenceCount() == 1;
        if (unused) {
            m_names.erase(entry.second);
        }
        return unused;
    });
}

} // namespace game
