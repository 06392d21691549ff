#include "engine/tasks/FrameStore.h"

#include "engine/tasks/Coroutine.h"

#include <cstdlib>
#include <new>
#include <optional>

#include <pthread.h>

#include <sanitizer/asan_interface.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEXLIN_FRAMES_FROM_THE_HEAP 1
#endif
#endif

namespace Vexlin::Detail {

namespace {

// Plain data, so that it is there for as long as its thread, even for a frame that ends after it was emptied.
thread_local constinit FrameStore store;
// Set as the thread makes its first frame and cleared as its store is emptied at the thread's end: ended
// frames are kept only in between. A thread that only ends frames others made keeps none, as it would never
// use them, and a frame that ends in a clean-up after the store was emptied goes back to the heap.
thread_local constinit bool open = false;
// Set as the store is emptied, so that a thread's last clean-ups keep nothing more.
thread_local constinit bool closed = false;

void Close(void* = nullptr) noexcept {
    open = false;
    closed = true;
    store.Empty();
}

// A thread's store is emptied by the destructor of a key of thread-specific data. Those run after the
// thread's thread_local destructors, and once more for a key set while they run, so a thread whose first
// frame is made in either clean-up still frees what it kept: a thread_local first made in the last of them
// would never be destroyed. The thread that ends the process runs no such destructors, and empties its store
// with the process's exit handlers.
[[gnu::noinline]] FrameStore* Open() {
    static const std::optional<pthread_key_t> closer = []() -> std::optional<pthread_key_t> {
        pthread_key_t key;
        if (pthread_key_create(&key, Close) != 0) {
            return std::nullopt;
        }
        std::atexit([] { Close(); });
        return key;
    }();
    // Without a key nothing could empty the store, so nothing is kept.
    if (closed || !closer || pthread_setspecific(*closer, &store) != 0) {
        return nullptr;
    }
    open = true;
    return &store;
}

FrameStore* OwnStore() {
    if (open) [[likely]] {
        return &store;
    }
    return Open();
}

} // namespace

FrameStore* FrameStore::OfThisThread() {
    return OwnStore();
}

#ifndef VEXLIN_FRAMES_FROM_THE_HEAP
void* TakeFrame(std::size_t size) {
    FrameStore* const own = OwnStore();
    return own ? own->Take(size) : ::operator new(size);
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
