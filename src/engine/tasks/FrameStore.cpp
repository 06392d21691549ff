#include "engine/tasks/FrameStore.h"

#include "engine/tasks/Coroutine.h"

#include <new>

#include <sanitizer/asan_interface.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEXLIN_FRAMES_FROM_THE_HEAP 1
#endif
#endif

namespace Vexlin::Detail {

#ifndef VEXLIN_FRAMES_FROM_THE_HEAP
namespace {

// Plain data, so that it is there for as long as its thread, even for a frame that ends after the closer has
// emptied it.
thread_local constinit FrameStore store;
// Set as the thread makes its first frame and cleared as its storage is torn down: ended frames are kept only
// in between. A thread that only ends frames others made keeps none, as it would never use them, and a frame
// that ends in a clean-up after the store was emptied goes back to the heap.
thread_local constinit bool open = false;

struct Closer {
    Closer() { open = true; }
    ~Closer() {
        open = false;
        store.Empty();
    }
};

// Made once a thread, so that the store is emptied as the thread ends; a thread that asks again after that
// keeps nothing more.
[[gnu::noinline]] void Open() {
    thread_local Closer closer;
}

} // namespace

void* TakeFrame(std::size_t size) {
    if (!open) [[unlikely]] {
        Open();
    }
    return store.Take(size);
}

void GiveFrame(void* frame, std::size_t size) noexcept {
    if (!open) [[unlikely]] {
        ::operator delete(frame);
        return;
    }
    store.Give(frame, size);
}
#else
void* TakeFrame(std::size_t size) {
    return ::operator new(size);
}

void GiveFrame(void* frame, std::size_t) noexcept {
    ::operator delete(frame);
}
#endif

void* FrameStore::Take(std::size_t size) {
    if (size > Largest) {
        return ::operator new(size);
    }
    const std::size_t index = SizeIndex(size);
    Block* const block = kept[index];
    if (!block) {
        return ::operator new((index + 1) * Step);
    }
    ASAN_UNPOISON_MEMORY_REGION(block, (index + 1) * Step);
    kept[index] = block->next;
    --counts[index];
    bytesKept -= (index + 1) * Step;
    return block;
}

void FrameStore::Give(void* frame, std::size_t size) noexcept {
    const std::size_t index = SizeIndex(size);
    const std::size_t blockSize = (index + 1) * Step;
    if (size > Largest || counts[index] == KeptOfEachSize || bytesKept + blockSize > MostKept) {
        ::operator delete(frame);
        return;
    }
    Block* const block = ::new (frame) Block{kept[index]};
    kept[index] = block;
    ++counts[index];
    bytesKept += blockSize;
    ASAN_POISON_MEMORY_REGION(block, blockSize);
}

void FrameStore::Empty() noexcept {
    for (std::size_t index = 0; index < Sizes; ++index) {
        while (Block* const block = kept[index]) {
            ASAN_UNPOISON_MEMORY_REGION(block, (index + 1) * Step);
            kept[index] = block->next;
            ::operator delete(block);
        }
        counts[index] = 0;
    }
    bytesKept = 0;
}

} // namespace Vexlin::Detail
