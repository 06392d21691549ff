#include "ui/sequences/SequenceActionComposite.h"

namespace Vexlin {

void SequenceActionComposite::CancelInternal() {
    for (const Ref<SequenceAction>& step : QList(actions.Items())) {
        if (step) {
            step->Cancel();
        }
    }
}

void SequenceActionComposite::Cleanup() {
    // A child made at run time may have gone with the object that made it.
    for (const Ref<SequenceAction>& step : QList(actions.Items())) {
        if (step) {
            step->Cleanup();
        }
    }
    SequenceAction::Cleanup();
}

} // namespace Vexlin
