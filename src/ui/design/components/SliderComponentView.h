/*
 * Adds to the text slots a reference to the SliderView on the same object, looked up in Awake
 * unless it is already set.
 */
#pragma once

#include "ui/design/components/GenericComponentView.h"
#include "ui/design/components/SliderView.h"

namespace Vexlin {

/// The text slots of a design slider.
class SliderComponentView : public GenericComponentView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override {
        GenericComponentView::Awake();
        if (!assetView) {
            assetView = GetComponent<SliderView>();
        }
    }

private:
    AUTHORED_EXPECTED(SliderView, assetView);
};

} // namespace Vexlin
