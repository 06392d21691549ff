#pragma once

#include "ui/design/components/InteractableSaffelAsset.h"
#include "ui/widgets/buttons/ButtonDepressedDetectionBase.h"

namespace Vexlin {

/// Watches a control of the design system: that of its own object, unless another is named.
class SaffelAssetDepressedDetection : public ButtonDepressedDetectionBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override {
        if (!interactableAsset) {
            interactableAsset = GetComponent<InteractableSaffelAsset>();
        }
        if (interactableAsset) {
            interactableAsset->OnDisabledClick.Add(this,
                                                   &SaffelAssetDepressedDetection::ReportDeactivatedClick);
        }
    }

    bool IsInteractable() const override { return interactableAsset && interactableAsset->IsInteractable(); }

private:
    AUTHORED_REF(InteractableSaffelAsset, interactableAsset);
};

} // namespace Vexlin
