#pragma once

#include "cards/items/DisplayableItemController.h"
#include "cards/items/DisplayableItemView.h"

namespace Vexlin::Testing {

/// A card view with nothing but its rotation roots and bounds, which the inspect mode handles.
class InspectProbeView : public DisplayableItems::DisplayableItemView {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemView::DisplayableItemView;

    bool HasInteractionLayer(DisplayableItems::InteractionLayer layer, bool) const override {
        return layer == DisplayableItems::InteractionLayer::Nested && hasNested;
    }

    bool hasNested = false;

protected:
    Templates::TemplateFactoryBase* FamilyFactory() const override { return nullptr; }
};

class InspectProbeController : public DisplayableItems::DisplayableItemController {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemController::DisplayableItemController;
};

} // namespace Vexlin::Testing
