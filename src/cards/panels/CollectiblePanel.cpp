/*
 * Turns a list of cards into small card views, each in a cell of fixed size. SetCollectibles keeps
 * the list, and the views are built only while the panel is active: enabling the panel builds them
 * from the kept list and disabling it destroys them. A tap goes through OnViewCollectible to the
 * OpenCardDetail hook, which gets the whole list and the index of the tapped card.
 */
#include "cards/panels/CollectiblePanel.h"

#include "cards/views/CollectibleFactory.h"
#include "engine/typography/TextItem.h"

namespace Vexlin::Collectibles {

namespace {

/// Flat cards cover the item they are built in, so each gets a place of a card's size in the row.
constexpr QSizeF CELL_SIZE{368, 512};

// One record serves the views of all panels, so a change to it would reach them all.
CollectibleCreationDataPtr PanelCreationData() {
    static const CollectibleCreationDataPtr data = [] {
        auto made = std::make_shared<CollectibleCreationData>();
        made->Size = Templates::TemplateSize::Small;
        made->AllowRotation = false;
        made->LayerTypes = {DisplayableItems::LayerType::Type};
        return made;
    }();
    return data;
}

} // namespace

void CollectiblePanel::SetCollectibles(const QList<CollectibleModelPtr>& models, const QString& title) {
    titleText.SetText(title);
    collectibleModels = models;
    // Lets OnEnable build a list that was given while the panel was inactive.
    hasList = true;
    if (Object()->IsActiveInTree()) {
        BuildViews();
    }
}

void CollectiblePanel::OnEnable() {
    if (hasList && Object()->IsActiveInTree()) {
        BuildViews();
    }
}

void CollectiblePanel::OnDisable() {
    DestroyViews();
}

void CollectiblePanel::BuildViews() {
    DestroyViews();
    const Ref<CollectibleFactory> factory = CollectibleFactory::Instance();
    if (!factory) {
        return;
    }
    for (int index = 0; index < collectibleModels.size(); ++index) {
        const Ref<SceneObject> cell = SceneObject::Create("CardCell", collectibleAttach.Get());
        cell->Item()->setSize(CELL_SIZE);
        // Qt Quick layouts go by a child's implicit size, so the cell states its size both ways.
        cell->Item()->setImplicitWidth(CELL_SIZE.width());
        cell->Item()->setImplicitHeight(CELL_SIZE.height());
        cells.append(cell);
        const Ref<CollectibleController> view =
            factory->Create(collectibleModels[index], PanelCreationData(), cell);
        if (!view) {
            continue;
        }
        // The index counts cards, not views: if card 1 of three gets no view, the second view
        // still opens index 2.
        view->OnTap = {this, [this, index](auto) { OnViewCollectible(index); }};
        collectibleControllers.append(view);
    }
}

void CollectiblePanel::DestroyViews() {
    const Ref<CollectibleFactory> factory = CollectibleFactory::Instance();
    for (const Ref<CollectibleController>& view : collectibleControllers) {
        if (!view) {
            continue;
        }
        // The handler captures this panel, so it is cleared before the view goes back to the
        // factory.
        view->OnTap = {};
        if (factory) {
            factory->Destroy(view);
        }
    }
    collectibleControllers.clear();
    for (const Ref<SceneObject>& cell : cells) {
        if (cell) {
            Destroy(cell);
        }
    }
    cells.clear();
}

void CollectiblePanel::OnViewCollectible(int index) {
    if (OpenCardDetail && index >= 0 && index < collectibleModels.size()) {
        OpenCardDetail(collectibleModels, index);
    }
}

} // namespace Vexlin::Collectibles
