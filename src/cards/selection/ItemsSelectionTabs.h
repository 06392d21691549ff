#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"
#include "ui/navigation/tabs/BaseTabBarIntegrationController.h"
#include "ui/navigation/tabs/TabDefinitions.h"

#include <optional>

namespace Vexlin::DisplayableItems {

/// What a selection tab hands up: its picker.
class ItemsSelectionTabTransferOBJ : public TabBaseTransferOBJ {
public:
    explicit ItemsSelectionTabTransferOBJ(Ref<QObject> picker)
        : ItemsSelectionController(std::move(picker)) {}

    Ref<QObject> ItemsSelectionController;
};

/// A tab of a selection popup whose content is one item picker. It reports the number picked on its button:
/// every picked copy at set-up, the number of different items after each change.
class ItemsSelectionTabControllerBase : public Component, public ITabViewController {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void TabSetUp(const Ref<TabBaseScriptableObject>& unTypedFilter, int index,
                  TabCallbacks callbacks) override;
    void MultiTabSetUp(const Value& dataBlob, int index, const Ref<BaseTabItem>& tabItem,
                       TabCallbacks callbacks) override;
    void HideView() override;
    void ShowView() override;
    void OnSceneFocus() override {}

protected:
    void Awake() override;
    void OnDestroy() override;

    /// Starts the picker.
    virtual void Init() = 0;
    virtual bool GetStateOfTab() const { return true; }
    /// Every copy picked.
    virtual int PickerSelectedCount() const = 0;
    /// Subscribes to the picker's changes, once, as the tab wakes.
    virtual void SubscribeToPicker() = 0;
    /// After a change of the selection, with the number of different items in it.
    void OnSelectionChanged(int distinctItems);

    Ref<Component> PickerComponent() const { return itemsSelectionController.GetRef(); }

private:
    Task<> SetUp(int index, TabCallbacks callbacks);

    AUTHORED_EXPECTED(Component, itemsSelectionController);

    OwnedCallback<int, bool, std::optional<int>> changeState;
    int tabIndex = 0;
};

/// A selection tab whose picker is a `TPicker`, which raises `OnSelectionChanged` with its selection and
/// answers `SelectedCount`.
template <class TPicker>
class ItemsSelectionTabController : public ItemsSelectionTabControllerBase {
protected:
    Ref<TPicker> Picker() const { return PickerComponent().template As<TPicker>(); }

    int PickerSelectedCount() const override {
        const Ref<TPicker> picker = Picker();
        return picker ? picker->SelectedCount() : 0;
    }

    void SubscribeToPicker() override {
        if (const Ref<TPicker> picker = Picker()) {
            picker->OnSelectionChanged.Add(this, [this](const auto& selection) {
                OnSelectionChanged(selection ? static_cast<int>(selection->size()) : 0);
            });
        }
    }
};

/// The tab bar of the selection popups: it finds each tab's picker and hides the bar when one tab is shown.
class ItemsSelectionTabsIntegrationController : public BaseTabBarIntegrationController {
    Q_OBJECT
    QML_ELEMENT

public:
    void DataTransferCallback(const TabTransferPtr& callBackData) override;

    /// The picker of the first tab that registered one of this kind.
    template <class TPicker>
    Ref<TPicker> GetItemsSelectionController() const {
        for (const auto& transfer : tabTransferOBJList) {
            if (const Ref<TPicker> picker = transfer->ItemsSelectionController.template As<TPicker>()) {
                return picker;
            }
        }
        return {};
    }

    /// The tabs' views stay as they are.
    void SetTabBarVisible(bool visible);

private:
    QList<std::shared_ptr<ItemsSelectionTabTransferOBJ>> tabTransferOBJList;
};

} // namespace Vexlin::DisplayableItems
