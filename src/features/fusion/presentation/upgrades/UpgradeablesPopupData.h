#pragma once

#include "cards/collectibles/UpgradeFilters.h"
#include "cards/sortfilter/UpgradeablesSortFilterData.h"
#include "cards/views/CollectibleFactory.h"
#include "engine/events/OwnedCallback.h"
#include "engine/text/Color.h"
#include "features/collection/presentation/detail/CollectibleDetailModeData.h"
#include "features/collection/presentation/selection/CollectiblesSelectionData.h"
#include "features/fusion/data/FusionService.h"
#include "ui/layout/hosting/FloatingPopupData.h"

namespace Vexlin::Upgradeables {

using Fusion::UpgradingType;

/// What an upgrade or burn confirmation reports: the cards with their counts and the tokens of the server's
/// answer; no cards when the user cancelled.
struct UpgradingPopupResult {
    Collection::CollectibleSelection Collectibles;
    int Tokens = 0;
};

/// How the upgrade and burn confirmation opens.
struct UpgradingPopupData : FloatingPopupData<UpgradingPopupResult> {
    Fusion::UpgradingType UpgradingType = Fusion::UpgradingType::UPGRADE;
    /// Read when there is no selection controller.
    QList<Collectibles::CollectibleModelPtr> CollectibleModels;
    QString CacheTag;
    QList<Collectibles::ViewMode> PreviewModes;
    Collectibles::CollectibleCreationDataPtr CollectibleCreationData;
    std::optional<int> SelectCount;
    Color TokenColor = Color::White();
    QString TokenIconUrl;
    /// Its selection holds the chosen cards while the popup is open.
    Collectibles::CollectibleDataController CollectibleDataController;
    CollectibleDetail::CollectibleDetailModeDataPtr CollectibleDetailMode;
};

using UpgradingPopupDataPtr = std::shared_ptr<UpgradingPopupData>;

/// How the set picker opens: the set and wave chosen before.
struct UpgradeableSetSelectionPopupData : FloatingPopupData<UpgradeableSetInfoPtr> {
    QString SelectedSetId;
    /// Empty for all waves.
    QString SelectedVariantId;
};

using UpgradeableSetSelectionPopupDataPtr = std::shared_ptr<UpgradeableSetSelectionPopupData>;

enum class UpgradeablesSortFilterPopupResponseCode {
    SUCCESS = 0,
    CANCELLED = 1,
    UNKNOWN_ERROR = 2,
    NO_INTERNET = 3,
    UNDER_MAINTENANCE = 4,
    CLOCK_ERROR = 5,
    SELECT_SET_CLICKED = 6,
};

/// What the upgrades sort and filter popup hands back: the choices, the set and the variant's upgrade
/// configuration in use.
struct UpgradeablesSortFilterPopupResult {
    std::shared_ptr<SortFilter::UpgradeablesSortFilterData> SortFilterData;
    UpgradeableSetInfoPtr SetInfo;
    Collectibles::UpgradeFiltersModelPtr UpgradeFilters;
};

struct UpgradeablesSortFilterPopupData
    : FloatingPopupData<UpgradeablesSortFilterPopupResult, UpgradeablesSortFilterPopupResponseCode> {
    std::shared_ptr<SortFilter::UpgradeablesSortFilterData> SortFilterData;
    QString SetId;
    UpgradeableSetInfoPtr SetInfo;
    /// Empty for none.
    QString VariantId;
    /// Resets the given choices in place to the screen's defaults; true when it did.
    OwnedCallback<bool(SortFilter::UpgradeablesSortFilterData&)> OnClearCallback;
};

using UpgradeablesSortFilterPopupDataPtr = std::shared_ptr<UpgradeablesSortFilterPopupData>;

} // namespace Vexlin::Upgradeables
