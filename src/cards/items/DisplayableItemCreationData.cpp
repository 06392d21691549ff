/*
 * Settles which sub views an item gets, when two sets of creation data count as equal, and which
 * availability mark is shown. Equality starts with the base class's own test and then compares the
 * item's settings.
 */
#include "cards/items/DisplayableItemCreationData.h"

#include "engine/objects/SceneObject.h"

namespace Vexlin::DisplayableItems {

// Only the back depends on `AllowRotation`; an empty id or any other is accepted.
bool DisplayableItemCreationData::ShouldCreateSubView(const QString& subViewId) const {
    return subViewId.isEmpty() || subViewId != BACK_SUB_VIEW || AllowRotation;
}

bool DisplayableItemCreationData::Equals(const Templates::TemplateCreationData* other) const {
    if (!TemplateCreationData::Equals(other)) {
        return false;
    }
    const auto* data = dynamic_cast<const DisplayableItemCreationData*>(other);
    if (!data) {
        return false;
    }
    if (data == this) {
        return true;
    }
    // The order of the layers does not count. The size test is needed because containment is
    // checked one way only: A alone is contained in A and B, yet the two differ.
    const bool sameLayers = EnabledInteractionLayers.size() == data->EnabledInteractionLayers.size() &&
                            std::ranges::all_of(EnabledInteractionLayers, [&](InteractionLayer layer) {
                                return data->EnabledInteractionLayers.contains(layer);
                            });
    return AllowRotation == data->AllowRotation && sameLayers && ShowNotOwned == data->ShowNotOwned &&
           LayerTypes == data->LayerTypes && AlwaysShowMyCount == data->AlwaysShowMyCount &&
           SelectionInstanceLimit == data->SelectionInstanceLimit &&
           SelectionOverrideLimit == data->SelectionOverrideLimit && SelectionMode == data->SelectionMode;
}

void DisplayableItemStatusView::Init(const QString& availability) {
    SetStatus(availability);
    // An availability other than these three selects no mark, so the marks that are set all hide.
    const SceneObject* const shown = availability == "for_sale"      ? forSaleRoot.Get()
                                     : availability == "sold_out"    ? soldOutRoot.Get()
                                     : availability == "coming_soon" ? comingSoonRoot.Get()
                                                                     : nullptr;
    // The others hide, but for a mark that stands for the one shown too.
    for (const AuthoredRef<SceneObject>* root : {&forSaleRoot, &soldOutRoot, &comingSoonRoot}) {
        // Compares objects, not names: if the first and last marks are one object, "for_sale"
        // activates it in both passes instead of hiding it in the last.
        root->SetActive(root->Get() == shown);
    }
}

} // namespace Vexlin::DisplayableItems
