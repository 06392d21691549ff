#pragma once

namespace Vexlin {

/// How far something has come, and where it stood before.
struct ProgressValue {
    int Total = 0;
    int Current = 0;
    int Previous = 0;

    int Change() const { return Current - Previous; }
    bool operator==(const ProgressValue&) const = default;
};

} // namespace Vexlin
