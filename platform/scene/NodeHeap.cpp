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

/// A chunk starts with the link to the one made before it, in a block of its own.
struct ChunkHeader {
    void* previous;
};
static_assert(sizeof(ChunkHeader) <= NodeHeap::kBlockAlign);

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

NodeHeap::~NodeHeap() {
    while (m_chunks) {
        void* chunk = m_chunks;
        m_chunks = static_cast<ChunkHeader*>(chunk)->previous;
        munmap(chunk, kChunkBytes);
    }
}

void* NodeHeap::allocate(std::size_t size, std::size_t align) {
    if (!isOwn(size, align)) {
        return ::operator new (size, std::align_val_t{std::max(align, alignof(std::max_align_t))});
    }
    const std::size_t index = sizeClass(size);
    void* block = nullptr;
    {
        const std::scoped_lock lock(m_mutex);
        if (FreeBlock* free = m_free[index]) {
            m_free[index] = free->next;
            block = free;
        } else {
            block = cut(index * kBlockAlign);
        }
    }
    ++t_blocksAllocated;
    return block;
}

void NodeHeap::release(void* block, std::size_t size, std::size_t align) noexcept {
    if (!block) {
        return;
    }
    if (!isOwn(size, align)) {
        ::operator delete (block, size, std::align_val_t{std::max(align, alignof(std::max_align_t))});
        return;
    }
    const std::size_t index = sizeClass(size);
    const std::scoped_lock lock(m_mutex);
    m_free[index] = new (block) FreeBlock{m_free[index]};
}

std::size_t NodeHeap::blocksAllocatedOnThisThread() {
    return t_blocksAllocated;
}

void* NodeHeap::cut(std::size_t bytes) {
    // Zero-sized objects do not exist, but a block of no bytes would be handed out twice.
    bytes = std::max(bytes, kBlockAlign);
    if (static_cast<std::size_t>(m_end - m_next) < bytes) {
        // The rest of the old chunk, less than one block of this size, is left unused.
        void* chunk = mapChunk();
        new (chunk) ChunkHeader{m_chunks};
        m_chunks = chunk;
        m_next = static_cast<char*>(chunk) + kBlockAlign;
        m_end = static_cast<char*>(chunk) + kChunkBytes;
    }
    return std::exchange(m_next, m_next + bytes);
}

NodeHeap& nodeHeap() {
    return immortal<NodeHeap>();
}

} // namespace engine
