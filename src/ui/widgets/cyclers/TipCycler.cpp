/*
 * Gathers the numbered tips at start and cycles them in random order.
 */
#include "ui/widgets/cyclers/TipCycler.h"

#include "core/localization/I2Loc.h"

namespace Vexlin {

QStringList TipCycler::FindTips() {
    QStringList tips;
    // The list's size is also the next number, so tips 0, 1 and 3 give only two, and number 99 is
    // the last one tried.
    while (tips.size() < MAX_COUNT) {
        const QString tip = I2Loc::TryGet(LOC_KEY + QString::number(tips.size()));
        if (tip.isEmpty()) {
            break;
        }
        tips.append(tip);
    }
    return tips;
}

void TipCycler::Start() {
    ObjectCycler::Start();
    // Comes before StartSequence, whose reset shows or hides the skip root by these settings.
    Init(DISPLAY_TIME, ALLOW_SKIP, SKIP_DELAY);
    StartSequence(FindTips(), true);
}

} // namespace Vexlin
