#include "ui/lists/BasePagedData.h"

#include <algorithm>
#include <cmath>

namespace Vexlin::Lists {

namespace {

constexpr int MostPagesKept = 5;

} // namespace

int PagesKeptAroundWindow(float percentageToClear) {
    if (percentageToClear < 0) {
        return MostPagesKept;
    }
    // Single precision, rounded half to even, as the kept share has always been computed: 0.9 keeps one page.
    const float share = (1.0F - std::min(percentageToClear, 1.0F)) * float(MostPagesKept);
    return int(std::nearbyint(share));
}

} // namespace Vexlin::Lists
