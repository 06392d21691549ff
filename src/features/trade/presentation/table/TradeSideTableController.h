#pragma once

#include "cards/views/CollectibleFactory.h"
#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"
#include "features/collection/presentation/CollectionInitializationData.h"
#include "features/trade/business/TradeModel.h"

namespace Vexlin {
class Button;
class Enhanceable;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Collectibles {
class CollectibleSlotPanel;
} // namespace Vexlin::Collectibles

namespace Vexlin::Collection {
class CollectiblesSelectionPopupController;
} // namespace Vexlin::Collection

namespace Vexlin::Customization {
struct ProfileCustomizationUpdatedEvent;
} // namespace Vexlin::Customization

namespace Vexlin::Profile {
class ProfileHeaderView;
} // namespace Vexlin::Profile

namespace Vexlin::Trade {

/// A number with a button either side; its owner handles the buttons and sets the number again.
class CounterPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<> IncreaseClicked;
    Event<> DecreaseClicked;

    void SetCount(std::optional<int> value, int min, int max);
    void UpdateButtons();
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    std::optional<int> Count() const { return count; }

protected:
    void Awake() override;

private:
    AUTHORED_EXPECTED(Button, increaseButton);
    AUTHORED_EXPECTED(Button, decreaseButton);
    AUTHORED_EXPECTED(TextItem, counterText);
    AUTHORED(QString, undefinedValue, "-");
    AUTHORED(bool, interactable, true);

    std::optional<int> count;
    int minValue = 0;
    int maxValue = 0;
};

/// What one side of a trade shows: its cards, whose they are, the other party and how many it may hold.
struct TradeSideTableData {
    TradeSideTableData(TradeSide collectibles, Profile::ProfileModelPtr lookingAt,
                       Profile::ProfileModelPtr comparingAgainst, int maxCount)
        : Collectibles(std::move(collectibles)), ProfileWeAreLookingAt(std::move(lookingAt)),
          ProfileWeAreComparingAgainst(std::move(comparingAgainst)), MaxCount(maxCount) {}

    TradeSide Collectibles;
    Profile::ProfileModelPtr ProfileWeAreLookingAt;
    /// None while there is no other party yet.
    Profile::ProfileModelPtr ProfileWeAreComparingAgainst;
    int MaxCount = 0;
    /// The cards show no count of copies.
    bool HideCountLayer = false;
    /// Keeps the current choice and order instead of showing the cards again.
    bool Silent = false;
};

/// One party's half of a trade: the cards it puts in, under its profile. It picks cards over the party's
/// collection, counts them against the side's limit and, for a bulk trade, keeps the number of copies. Its
/// host hears of every pick, cancelled pick and change of layout through its events.
class TradeSideTableController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto HORIZONTAL_SLOT_VIEW = "horizontalScroll";
    static constexpr auto GRID_SLOT_VIEW = "grid";
    static constexpr auto LISTING_SLOT_VIEW = "listing";
    static constexpr auto SINGLE_SLOT_VIEW = "single";
    static constexpr auto BULK_SLOT_VIEW = "bulk";
    static constexpr int DefaultBulkLimit = 500;

    using Component::Component;

    Event<bool> OnSelectionModeChanged;
    Event<TradeSide> OnAcceptSelection;
    Event<> OnCancelSelection;
    Event<QString> OnSlotViewChanged;
    Event<int> MaxBulkCountButtonClicked;

    void Initialize(TradeSideTableData data, TradeModelPtr trade, bool inSelectionMode,
                    const QString& configKeyOverride, bool reuseExistingDataForSelectionPanel);
    void Hide();
    void Edit();
    void SetIsEditable(bool editable);
    void SetProfile(const Profile::ProfileModelPtr& shown);
    void SetSlotMode(const QString& key);
    int GetBulkCount();
    int GetBulkOwnCount() const;
    void SetBulkCount(std::optional<int> count);
    void SetBulkCountEditable(bool editable);
    void SetMaxBulkCountInteractable(bool value);
    void SetMaximized(bool maximized);
    void OnChangeSelectionMode(bool inSelection) { OnSelectionModeChanged.Raise(inSelection); }

    Collection::CollectionInitializationData
    GenerateCollectionInitializationData(const TradeSideTableData& side, const TradeModelPtr& trade,
                                         bool alwaysShowMyCount) const;
    static QString GetScreenType(const TradeSideTableData& side, TradeTargetType type);

    std::optional<int> BulkCount() const { return bulkCount; }
    int MaxBulkCount() const { return maxBulkCount; }
    bool IsSelecting() const { return selectionPopupShown; }

protected:
    void Awake() override;

private:
    void InitializeCollectiblesSelectionPopup(bool inSelectionMode, const QString& configKeyOverride,
                                              bool reuseExistingDataForSelectionPanel);
    void OpenPicker();
    void OnSelectionChanged(const TradeSide& selection);
    void OnPickerComplete(const std::optional<TradeSide>& selection, bool accepted);
    void UpdateBulkCount(const TradeSide& collectibles, bool inSelectionMode);
    void ShowBulkCounter();
    void RaiseBulkSelection();
    void ChangeBulkCount(int step);
    void OnMaxBulkCount();
    void SyncCount(bool inSelectionMode);
    void ViewCollectible(int index);
    void OnSlotView(const QString& key);
    void OnCustomizationUpdated(const Customization::ProfileCustomizationUpdatedEvent& event);
    bool IsLocalProfile(const Profile::ProfileModelPtr& shown) const;
    bool IsBulk() const { return trade && trade->TradeInfo && trade->TradeInfo->IsBulk; }
    bool IsUnsent() const { return trade && trade->GetTradeState() == TradeState::Unknown; }

    AUTHORED_REQUIRED(Profile::ProfileHeaderView, profileView);
    AUTHORED_REF(Collection::CollectiblesSelectionPopupController, collectiblesSelectionPopup);
    AUTHORED_REQUIRED(Collectibles::CollectibleSlotPanel, slotPanel);
    AUTHORED_EXPECTED(Button, editButton);
    AUTHORED_REF(Enhanceable, enhanceableController);
    AUTHORED_REF(TextItem, countText);
    AUTHORED_EXPECTED(CounterPanel, bulkCounterPanel);
    AUTHORED_EXPECTED(Button, maxBulkCountButton);
    AUTHORED(bool, showRestrictedInSelection, false);

    std::optional<TradeSideTableData> data;
    TradeModelPtr trade;
    bool selectionPopupShown = false;
    bool isEditable = false;
    Profile::ProfileModelPtr profile;
    bool bulkCountInteractable = false;
    bool maxBulkCountInteractable = false;
    Collectibles::CollectibleDataController collectibleDataController;
    std::optional<int> bulkCount;
    int maxBulkCount = DefaultBulkLimit;
};

} // namespace Vexlin::Trade
