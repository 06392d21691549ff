#pragma once

#include "cards/collectibles/CollectibleManager.h"
#include "cards/selection/DisplayableItemsSelectionController.h"
#include "cards/selection/ItemsSelectionTabs.h"
#include "cards/views/CollectibleFactory.h"

namespace Vexlin::Testing {

struct ProbePickerTraits {
    using Factory = Collectibles::CollectibleFactory;
    using Model = Collectibles::CollectibleModel;
    using Controller = Collectibles::CollectibleController;
    using CreationData = Collectibles::CollectibleCreationData;
};

/// A grid picker over a few given cards, as a family's picker would be: it lays them out in its container and
/// counts refreshes and tracked searches.
class ProbeItemsPicker : public DisplayableItems::DisplayableItemsSelectionController<ProbePickerTraits> {
    Q_OBJECT
    QML_ELEMENT

public:
    QList<Collectibles::CollectibleModelPtr> cards;
    QStringList searches;
    int refreshes = 0;

    Ref<Collectibles::CollectibleController> ItemOf(int index) const {
        return itemControllersInverted.value(index).As<Collectibles::CollectibleController>();
    }

protected:
    void InitGrid() override {}
    void Refresh() override {
        ++refreshes;
        for (const int index : itemControllersInverted.keys()) {
            ReleaseItem(index);
        }
        for (int index = 0; index < cards.size(); ++index) {
            CreateItem(cards[index], index, container);
        }
    }
    void TrackOnSearch(const QString& value) override { searches.append(value); }
    std::shared_ptr<DisplayableItems::DisplayableItemSelectionController>
    CreateSelectionController(std::optional<int> maxCount, const Selection& items) override {
        return std::make_shared<DisplayableItems::DisplayableItemSelectionController>(maxCount, items);
    }

private:
    AUTHORED_REF(SceneObject, container);
};

/// A selection tab over the probe picker, which it starts on a given record.
class ProbeItemsTab : public DisplayableItems::ItemsSelectionTabController<ProbeItemsPicker> {
    Q_OBJECT
    QML_ELEMENT

public:
    DisplayableItems::DisplayableItemsSelectionDataPtr start;

protected:
    void Init() override {
        if (const Ref<ProbeItemsPicker> picker = Picker()) {
            picker->Init(start);
        }
    }
};

} // namespace Vexlin::Testing
