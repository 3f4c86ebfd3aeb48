#include "platform/scene/NodeHeap.h"

#include "platform/core/Singleton.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

namespace engine {

namespace {

thread_local std::size_t t_blocksAllocated = 0;

constexpr std::size_t kBlocksInChunk = NodeHeap::kChunkBytes / NodeHeap::kBlockAlign;

/// A chunk on a boundary of its own size, so that the system can back it with one large page.
void* mapChunk() {
    constexpr std::size_t kBytes = NodeHeap::kChunkBytes;
    // Twice the size, and the ends cut off: mapping gives only page alignment.
    void* mapped = mmap(nullptr, 2 * kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        throw std::bad_alloc();
    }
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kBytes - 1) / kBytes * kBytes;
    if (aligned > start) {
        munmap(mapped, aligned - start);
    }
    if (const std::uintptr_t tail = start + 2 * kBytes - (aligned + kBytes); tail > 0) {
        munmap(reinterpret_cast<void*>(aligned + kBytes), tail);
    }
    void* chunk = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    // Only advice: where large pages are not to be had, the chunk is made of small ones.
    madvise(chunk, kBytes, MADV_HUGEPAGE);
#endif
    return chunk;
}

} // namespace

/// A chunk begins with the size class of each block cut from it, by the place of the block's first line; the blocks
/// follow.
struct NodeHeap::Chunk {
    std::array<std::uint8_t, kBlocksInChunk> sizeClasses;

    static constexpr std::size_t kFirstBlock =
        (sizeof(sizeClasses) + NodeHeap::kBlockAlign - 1) / NodeHeap::kBlockAlign * NodeHeap::kBlockAlign;
    char* start() { return reinterpret_cast<char*>(this); }
    std::uint8_t& sizeClassOf(const void* block) {
        return sizeClasses[static_cast<std::size_t>(static_cast<const char*>(block) - start()) / kBlockAlign];
    }
};
static_assert(NodeHeap::kLargestBlock / NodeHeap::kBlockAlign <= 255, "a size class fits a byte");

NodeHeap::~NodeHeap() {
    for (Chunk* chunk : m_chunks) {
        munmap(chunk, kChunkBytes);
    }
}

void* NodeHeap::allocate(std::size_t size, std::size_t align) {
    if (!isOwn(size, align)) {
        return ::operator new (size, std::align_val_t{alignFor(align)});
    }
    // Zero-sized objects do not exist, but a block of no bytes would be handed out twice.
    const std::size_t index = std::max<std::size_t>(sizeClass(size), 1);
    void* block = nullptr;
    {
        const std::scoped_lock lock(m_mutex);
        if (FreeBlock* free = m_free[index]) {
            m_free[index] = free->next;
            block = free;
        } else {
            block = cut(index);
        }
    }
    ++t_blocksAllocated;
    return block;
}

void NodeHeap::release(void* block, std::size_t align) noexcept {
    if (!block) {
        return;
    }
    {
        const std::scoped_lock lock(m_mutex);
        if (Chunk* chunk = chunkOf(block)) {
            const std::size_t index = chunk->sizeClassOf(block);
            m_free[index] = new (block) FreeBlock{m_free[index]};
            return;
        }
    }
    ::operator delete (block, std::align_val_t{alignFor(align)});
}

std::size_t NodeHeap::blocksAllocatedOnThisThread() {
    return t_blocksAllocated;
}

void* NodeHeap::cut(std::size_t sizeClass) {
    const std::size_t bytes = sizeClass * kBlockAlign;
    if (static_cast<std::size_t>(m_end - m_next) < bytes) {
        // The rest of the old chunk, less than one block of this size, is left unused. Room in the list first, so that
        // a chunk once mapped is always noted.
        m_chunks.reserve(m_chunks.size() + 1);
        auto* chunk = new (mapChunk()) Chunk{};
        m_chunks.insert(std::upper_bound(m_chunks.begin(), m_chunks.end(), chunk), chunk);
        m_next = chunk->start() + Chunk::kFirstBlock;
        m_end = chunk->start() + kChunkBytes;
    }
    void* block = std::exchange(m_next, m_next + bytes);
    chunkAt(block)->sizeClassOf(block) = static_cast<std::uint8_t>(sizeClass);
    return block;
}

NodeHeap::Chunk* NodeHeap::chunkAt(const void* block) {
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    return reinterpret_cast<Chunk*>(address - address % kChunkBytes);
}

NodeHeap::Chunk* NodeHeap::chunkOf(const void* block) const {
    Chunk* chunk = chunkAt(block);
    return std::binary_search(m_chunks.begin(), m_chunks.end(), chunk) ? chunk : nullptr;
}

NodeHeap& nodeHeap() {
    return immortal<NodeHeap>();
}

} // namespace engine
