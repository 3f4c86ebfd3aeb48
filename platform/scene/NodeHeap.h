/// Where nodes live: a heap of their own, so that the nodes of a scene lie close together.
#pragma once

#include <array>
#include <cstddef>
#include <mutex>

namespace engine {

/// Blocks of a few sizes, in multiples of a cache line, cut from large chunks that the system may back with large
/// pages. A frame that moves and draws many nodes then walks few pages, where the system's allocator scatters them
/// over as many pages as there are a few nodes. A freed block waits for the next block of its size; chunks are kept
/// for the life of the process. Blocks larger than `kLargestBlock` come from the system's allocator. Any thread.
class NodeHeap {
public:
    static constexpr std::size_t kBlockAlign = 64;
    static constexpr std::size_t kLargestBlock = 4096;
    /// The size of a large page, so that a chunk can be one.
    static constexpr std::size_t kChunkBytes = std::size_t{2} << 20;

    NodeHeap() = default;
    NodeHeap(const NodeHeap&) = delete;
    NodeHeap& operator=(const NodeHeap&) = delete;
    /// The chunks stay: a heap is made once, for the process, or in a test whose blocks are all freed.
    ~NodeHeap();

    /// Aligned to `kBlockAlign` at least, and to `align` up to that. Throws `std::bad_alloc` when there is no memory.
    void* allocate(std::size_t size, std::size_t align = kBlockAlign);
    /// `size` and `align` are those it was allocated with. Null does nothing.
    void release(void* block, std::size_t size, std::size_t align = kBlockAlign) noexcept;

    /// The blocks handed out on the calling thread so far, by every heap, for counting allocations in a benchmark:
    /// the system's allocator does not see them.
    static std::size_t blocksAllocatedOnThisThread();

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static bool isOwn(std::size_t size, std::size_t align) { return size <= kLargestBlock && align <= kBlockAlign; }
    static std::size_t sizeClass(std::size_t size) { return (size + kBlockAlign - 1) / kBlockAlign; }
    void* cut(std::size_t bytes);

    std::mutex m_mutex;
    std::array<FreeBlock*, kLargestBlock / kBlockAlign + 1> m_free{};
    char* m_next = nullptr;
    char* m_end = nullptr;
    /// The chunks, chained through their first bytes, for the destructor.
    void* m_chunks = nullptr;
};

/// The heap that every node comes from.
NodeHeap& nodeHeap();

} // namespace engine
