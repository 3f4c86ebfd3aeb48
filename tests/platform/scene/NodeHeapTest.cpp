#include "platform/scene/NodeHeap.h"
#include "platform/render/Sprite.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace engine;

namespace {

struct Block {
    void* memory;
    std::size_t size;
    std::size_t align;
};

bool isAligned(const void* memory, std::size_t align) {
    return reinterpret_cast<std::uintptr_t>(memory) % align == 0;
}

/// Fills every block with a byte of its own, then finds each byte still there: no two blocks overlap.
void expectApart(const std::vector<Block>& blocks) {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        std::memset(blocks[i].memory, static_cast<int>(i % 251), blocks[i].size);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto* bytes = static_cast<const unsigned char*>(blocks[i].memory);
        ASSERT_TRUE(std::all_of(bytes, bytes + blocks[i].size, [&](unsigned char b) { return b == i % 251; }))
            << "block " << i << " of " << blocks[i].size << " bytes was overwritten";
    }
}

TEST(NodeHeap, BlocksOfEverySizeAreAlignedAndApart) {
    NodeHeap heap;
    std::vector<Block> blocks;
    // Over a chunk's worth, so that blocks come from several chunks; the large and over-aligned ones come from the
    // system's allocator.
    for (int round = 0; round < 80; ++round) {
        for (const std::size_t size :
             {std::size_t{0}, std::size_t{1}, std::size_t{64}, std::size_t{65}, std::size_t{448},
              NodeHeap::kLargestBlock, NodeHeap::kLargestBlock + 1, std::size_t{20000}}) {
            blocks.push_back({heap.allocate(size), size, NodeHeap::kBlockAlign});
        }
        blocks.push_back({heap.allocate(96, 128), 96, 128});
        blocks.push_back({heap.allocate(24, 8), 24, 8});
    }
    for (const Block& block : blocks) {
        ASSERT_TRUE(isAligned(block.memory, std::max(block.align, NodeHeap::kBlockAlign)));
    }
    expectApart(blocks);
    for (const Block& block : blocks) {
        heap.release(block.memory, block.align);
    }
    heap.release(nullptr);
}

TEST(NodeHeap, AFreedBlockServesTheNextOfItsSizeOnly) {
    NodeHeap heap;
    void* sprite = heap.allocate(448);
    heap.release(sprite);
    void* other = heap.allocate(512);
    EXPECT_NE(other, sprite);
    // Sizes that round up to the same multiple of a cache line share blocks.
    void* again = heap.allocate(420);
    EXPECT_EQ(again, sprite);
    heap.release(again);
    heap.release(other);
}

TEST(NodeHeap, ThreadsShareIt) {
    NodeHeap heap;
    std::vector<std::thread> threads;
    std::vector<std::vector<Block>> kept(4);
    const std::size_t before = NodeHeap::blocksAllocatedOnThisThread();
    for (std::size_t t = 0; t < kept.size(); ++t) {
        threads.emplace_back([&heap, &mine = kept[t], t] {
            for (std::size_t i = 0; i < 2000; ++i) {
                const std::size_t size = 64 * (1 + (i + t) % 8);
                void* block = heap.allocate(size);
                if (i % 3 == 0) {
                    heap.release(block);
                } else {
                    mine.push_back({block, size, NodeHeap::kBlockAlign});
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Each thread counts its own.
    EXPECT_EQ(NodeHeap::blocksAllocatedOnThisThread(), before);
    std::vector<Block> all;
    for (const auto& mine : kept) {
        all.insert(all.end(), mine.begin(), mine.end());
    }
    expectApart(all);
    for (const Block& block : all) {
        heap.release(block.memory);
    }
}

struct Refused : Node {
    Refused() { throw std::runtime_error("refused"); }
};

// Under the sanitizers nodes come from the system's allocator, whose leak check then finds a block not given back.
TEST(NodeHeap, ANodeWhoseConstructorThrowsGivesItsBlockBack) {
    static_assert(sizeof(Refused) == sizeof(Node));
    [[maybe_unused]] const void* before = make<Node>().get();
    EXPECT_THROW(make<Refused>(), std::runtime_error);
    const Ref<Node> after = make<Node>();
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // The refused node took the freed block, and gave it back.
    EXPECT_EQ(after.get(), before);
#endif
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST(NodeHeap, NodesComeFromItAndAreCounted) {
    const std::size_t before = NodeHeap::blocksAllocatedOnThisThread();
    const void* first = nullptr;
    {
        const Ref<Sprite> sprite = make<Sprite>();
        first = sprite.get();
    }
    const Ref<Sprite> second = make<Sprite>();
    EXPECT_EQ(second.get(), first);
    EXPECT_EQ(NodeHeap::blocksAllocatedOnThisThread(), before + 2);
}
#endif

} // namespace
