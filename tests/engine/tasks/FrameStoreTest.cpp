#include "engine/tasks/FrameStore.h"

#include <gtest/gtest.h>

#include <sanitizer/allocator_interface.h>
#include <sanitizer/asan_interface.h>

#include <pthread.h>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace Vexlin::Testing {
namespace {

using Detail::FrameStore;

TEST(FrameStore, AFrameEndedIsTheMemoryOfTheNextOfItsSizeAndNoOtherWhileUsed) {
    // What was given back before, and what is taken next: whether it is the same block.
    struct Case {
        const char* what;
        std::size_t given;
        std::size_t taken;
        bool same;
    };
    const QList<Case> cases{
        {"the same size", 320, 320, true},
        {"a size that rounds to the same", 300, 320, true},
        {"the smallest", 1, FrameStore::Step, true},
        {"the largest kept", FrameStore::Largest, FrameStore::Largest, true},
        {"the next size up", 320, 321, false},
        {"a smaller size", 320, 256, false},
        {"one too large to keep", FrameStore::Largest + 1, FrameStore::Largest + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameStore store;
        void* const first = store.Take(c.given);
        std::memset(first, 1, c.given);
        store.Give(first, c.given);
        void* const next = store.Take(c.taken);
        // Two frames live at once never share memory, and each may use all it asked for.
        void* const another = store.Take(c.taken);
        std::memset(next, 2, c.taken);
        std::memset(another, 3, c.taken);
        EXPECT_EQ(next == first, c.same);
        EXPECT_NE(another, next);
        EXPECT_NE(another, first);
        EXPECT_EQ(static_cast<unsigned char*>(next)[c.taken - 1], 2);
        store.Give(next, c.taken);
        store.Give(another, c.taken);
        store.Empty();
        EXPECT_EQ(store.BytesKept(), 0u);
    }
}

TEST(FrameStore, KeepsAFewOfEachSizeAndBoundedMemoryInAll) {
    FrameStore store;
    std::vector<void*> frames;
    for (int i = 0; i < FrameStore::KeptOfEachSize + 3; ++i) {
        frames.push_back(store.Take(512));
    }
    for (void* frame : frames) {
        store.Give(frame, 512);
    }
    EXPECT_EQ(store.BytesKept(), FrameStore::KeptOfEachSize * 512u);
    // The kept ones come back, newest first; the rest went to the heap.
    for (int i = 0; i < FrameStore::KeptOfEachSize; ++i) {
        EXPECT_EQ(store.Take(512), frames[FrameStore::KeptOfEachSize - 1 - i]);
    }
    EXPECT_EQ(store.BytesKept(), 0u);
    for (int i = 0; i < FrameStore::KeptOfEachSize; ++i) {
        store.Give(frames[i], 512);
    }

    // However many sizes, no more than the bound is kept.
    std::vector<std::pair<void*, std::size_t>> more;
    for (std::size_t size = FrameStore::Step; size <= FrameStore::Largest; size += FrameStore::Step) {
        for (int i = 0; i < FrameStore::KeptOfEachSize; ++i) {
            more.emplace_back(store.Take(size), size);
        }
    }
    for (const auto& [frame, size] : more) {
        store.Give(frame, size);
    }
    EXPECT_LE(store.BytesKept(), FrameStore::MostKept);
    EXPECT_GT(store.BytesKept(), FrameStore::MostKept - FrameStore::Largest);
    store.Empty();
    EXPECT_EQ(store.BytesKept(), 0u);
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
TEST(FrameStore, AKeptFrameCannotBeUsedUnseen) {
    FrameStore store;
    void* const frame = store.Take(400);
    store.Give(frame, 400);
    EXPECT_TRUE(__asan_address_is_poisoned(frame));
    EXPECT_TRUE(__asan_address_is_poisoned(static_cast<char*>(frame) + 399));
    EXPECT_EQ(store.Take(400), frame);
    EXPECT_FALSE(__asan_address_is_poisoned(static_cast<char*>(frame) + 399));
    store.Give(frame, 400);
    store.Empty();
}

// What a thread's own store keeps is freed as the thread ends, even if the thread first kept a frame in its
// last clean-ups; a clean-up after the store was emptied finds no store to keep one in.
namespace ThreadEnd {

void* kept = nullptr;
pthread_key_t lastCleanUp;
int lastCleanUpRounds = 0;
bool storeAtLastRound = true;

// Keeps a block in the calling thread's store, and notes it.
void Keep() {
    FrameStore* const own = FrameStore::OfThisThread();
    ASSERT_TRUE(own);
    kept = own->Take(256);
    own->Give(kept, 256);
    EXPECT_EQ(own->BytesKept(), 256u);
}

struct KeepsAsItEnds {
    ~KeepsAsItEnds() { Keep(); }
};

} // namespace ThreadEnd

TEST(FrameStore, AThreadFreesWhatItsStoreKeptWhereverItFirstKeptAFrame) {
    using namespace ThreadEnd;
    struct Case {
        const char* where;
        void (*work)();
    };
    const QList<Case> cases{
        {"as it works", &Keep},
        {"in a thread_local's destructor", [] { thread_local KeepsAsItEnds keeper; }},
        {"in a destructor of its thread-specific data, which runs after those of its thread_locals",
         [] { pthread_setspecific(lastCleanUp, &kept); }},
    };
    ASSERT_EQ(pthread_key_create(&lastCleanUp, [](void*) { Keep(); }), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        kept = nullptr;
        std::thread(c.work).join();
        ASSERT_TRUE(kept);
        EXPECT_FALSE(__sanitizer_get_ownership(kept)) << "the block kept is held for good";
    }
    pthread_key_delete(lastCleanUp);

    // Set again by its own destructor, this key's second round comes after the store's was emptied.
    ASSERT_EQ(pthread_key_create(&lastCleanUp,
                                 [](void*) {
                                     if (++lastCleanUpRounds == 1) {
                                         pthread_setspecific(lastCleanUp, &kept);
                                     } else {
                                         storeAtLastRound = FrameStore::OfThisThread() != nullptr;
                                     }
                                 }),
              0);
    std::thread([] {
        Keep();
        pthread_setspecific(lastCleanUp, &kept);
    }).join();
    EXPECT_EQ(lastCleanUpRounds, 2);
    EXPECT_FALSE(storeAtLastRound);
    EXPECT_FALSE(__sanitizer_get_ownership(kept));
    pthread_key_delete(lastCleanUp);
}

// The thread that ends the process runs no clean-ups of its thread-specific data, and frees what its store
// kept with the process's exit handlers all the same.
TEST(FrameStoreDeathTest, TheThreadThatEndsTheProcessFreesWhatItsStoreKept) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // Set before the store's own handler, so it runs after that one.
            std::atexit([] { std::_Exit(__sanitizer_get_ownership(ThreadEnd::kept) ? 1 : 0); });
            ThreadEnd::Keep();
            std::exit(2);
        },
        testing::ExitedWithCode(0), "");
}
#endif
#endif

} // namespace
} // namespace Vexlin::Testing
