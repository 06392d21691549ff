#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Vexlin::Detail {

/// Keeps the memory of coroutine frames that have ended, by size, for the next frame of that size: a card's
/// build starts and ends dozens of coroutines of a few shapes, and a kept block is still warm in the cache.
/// Each thread that makes frames has its own, which `TakeFrame` and `GiveFrame` (Coroutine.h) use and empty
/// as the thread ends. Under the address sanitizer those two go straight to the heap instead, so that it sees
/// each frame end and never hands its memory to the next; a store made there all the same poisons the blocks
/// it keeps.
class FrameStore {
public:
    /// Sizes are rounded up to a multiple of this; larger frames than `Largest` are not kept.
    static constexpr std::size_t Step = 64;
    static constexpr std::size_t Largest = 2048;
    static constexpr int KeptOfEachSize = 8;
    static constexpr std::size_t MostKept = 64 * 1024;

    /// Memory for `size` bytes: a kept block of its size, or a new one.
    void* Take(std::size_t size);
    /// Keeps the block unless enough of its size, or of all sizes, are kept already.
    void Give(void* frame, std::size_t size) noexcept;
    /// Frees every kept block.
    void Empty() noexcept;

    std::size_t BytesKept() const { return bytesKept; }

    /// The calling thread's store, from the first call until the thread's clean-up has emptied it; null after
    /// that, when nothing more may be kept, and on a system that gives nothing to empty it with.
    static FrameStore* OfThisThread();

private:
    struct Block {
        Block* next;
    };

    static constexpr std::size_t Sizes = Largest / Step;

    static std::size_t SizeIndex(std::size_t size) { return size == 0 ? 0 : (size - 1) / Step; }

    std::array<Block*, Sizes> kept{};
    std::array<std::uint8_t, Sizes> counts{};
    std::size_t bytesKept = 0;
};

} // namespace Vexlin::Detail
