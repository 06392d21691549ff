#include "ui/sequences/SequenceActionComposite.h"

namespace Vexlin {

void SequenceActionComposite::CancelInternal() {
    for (const Ref<SequenceAction>& step : QList(actions.Items())) {
        step->Cancel();
    }
}

void SequenceActionComposite::Cleanup() {
    for (const Ref<SequenceAction>& step : QList(actions.Items())) {
        step->Cleanup();
    }
    SequenceAction::Cleanup();
}

} // namespace Vexlin
