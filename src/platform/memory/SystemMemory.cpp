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

} // namespace Vexlin
