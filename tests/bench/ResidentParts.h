#pragma once

#include <QString>

namespace Vexlin::Bench {

/// What the resident memory is made of: the mappings it lies in by kind (the allocator's main heap, other
/// anonymous memory, libraries, other files, memory shared with the display), what the allocator holds of it
/// (in use, free inside its heaps, and the large blocks it maps one by one), and how full the picture caches
/// are. The rounds write it for each round, to tell a cache that fills or a heap that breathes from a leak.
class ResidentParts {
public:
    static QString Describe();
};

} // namespace Vexlin::Bench
