#include "platform/memory/SystemMemory.h"

#include <malloc.h>

namespace Vexlin {

qint64 SystemMemory::AllocatedBytes() {
    if (overridden) {
        return *overridden;
    }
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<qint64>(heap.uordblks + heap.hblkhd);
}

void SystemMemory::ReturnFreedMemory() {
    malloc_trim(0);
}

void SystemMemory::KeepLargeBlocksApart() {
    // The allocator starts at this size, and raises it to that of each mapped block freed, up to 32 MB. After
    // the first large picture every decoded picture then lands in the shared heap, whose top the small
    // allocations made meanwhile pin: the holes a closed screen leaves fit few of the next screen's pictures,
    // whose sizes differ, and the heap only grows. Fixing the size keeps pictures out of the heap.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(LargeBlockBytes));
    keepsApart = true;
}

} // namespace Vexlin
