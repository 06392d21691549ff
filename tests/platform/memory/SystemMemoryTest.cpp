#include "platform/memory/SystemMemory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <malloc.h>

namespace Vexlin {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SanitizerAllocates = true;
#else
constexpr bool SanitizerAllocates = false;
#endif
#else
constexpr bool SanitizerAllocates = false;
#endif

std::size_t MappedBytes() {
    return mallinfo2().hblkhd;
}

/// A block in use, as a decoded picture is.
void* Filled(std::size_t bytes) {
    void* const block = std::malloc(bytes);
    std::memset(block, 1, bytes);
    // Kept, as the optimiser would otherwise leave out a block that nothing reads.
    asm volatile("" : : "r"(block) : "memory");
    return block;
}

} // namespace

TEST(SystemMemory, PicturesFreedAfterALargerOneStillGoBackToTheSystem) {
    if (SanitizerAllocates) {
        GTEST_SKIP() << "The sanitizer's allocator stands in for the system's, whose policy this checks.";
    }
    SystemMemory::KeepLargeBlocksApart();
    // A large picture freed first; by default every smaller block would then come from the shared heap.
    std::free(Filled(8 * 1024 * 1024));
    const std::size_t before = MappedBytes();

    for (const std::size_t bytes :
         {SystemMemory::LargeBlockBytes, std::size_t(600 * 1024), std::size_t(3 << 20)}) {
        void* const picture = Filled(bytes);
        EXPECT_GE(MappedBytes(), before + bytes) << bytes;
        std::free(picture);
        EXPECT_EQ(MappedBytes(), before) << bytes;
    }
    void* const record = Filled(SystemMemory::LargeBlockBytes / 4);
    EXPECT_EQ(MappedBytes(), before);
    std::free(record);
}

} // namespace Vexlin
