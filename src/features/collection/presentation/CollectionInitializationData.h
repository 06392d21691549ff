#pragma once

#include "cards/collectibles/CardMetadata.h"
#include "cards/views/CollectibleFactory.h"
#include "engine/events/OwnedCallback.h"
#include "engine/records/Value.h"
#include "engine/tasks/Task.h"
#include "features/collection/presentation/detail/CollectibleDetailModeData.h"

#include <functional>
#include <limits>

namespace Vexlin::Collection {

/// A screen's tap handling for a card of the grid: true when it took the tap.
using CollectibleTappedHandler = OwnedCallback<Task<bool>(Ref<Collectibles::CollectibleController>)>;

/// The saved scroll position of a list that has none.
inline constexpr float NoScrollPosition = std::numeric_limits<float>::lowest();

/// How a feature configures a collection grid.
struct CollectionInitializationData {
    CollectionInitializationData() = default;
    CollectionInitializationData(QString screenType, QString profile)
        : type(std::move(screenType)), profileId(std::move(profile)) {}

    /// The binder screen type whose categories, sorts and filters apply.
    QString type;
    int pageCount = 0;
    QString profileId;
    /// Queried instead of `profileId` when a category's filter holds "they_need".
    QString otherUserProfileId;
    ValueMap permanentFiltersDict;
    QString defaultSortName;
    QStringList defaultFilterNames;
    QString defaultCategoryName;
    QString defaultCategoryFilterKey;
    /// Reopen the category value shown last on this screen.
    bool retainCategoryFilterKey = false;
    QString categoryNameOverride;
    QString fanName;
    QString saveSortFilterFeatureKey;
    QString addShowTagsToSortFilterPopup;
    Collectibles::CollectibleCreationDataPtr collectibleCreationData;
    CollectibleDetail::CollectibleDetailModeDataPtr collectibleDetailMode;
    Collectibles::CollectibleDataController collectibleDataController;
    /// Further modes, offered as a block of the sort and filter popup.
    QList<Collectibles::CollectionMode> collectionModes;
    CollectibleTappedHandler onCollectibleTappedHandler;
};

/// How one category list of the grid starts.
struct CollectionListInitializationData {
    CollectionListInitializationData(QString profile, float listPosition,
                                     CollectibleDetail::CollectibleDetailModeDataPtr mode)
        : modeData(mode ? std::move(mode) : CollectibleDetail::CollectibleDetailModeData::Default),
          position(listPosition), profileId(std::move(profile)) {}

    CollectibleDetail::CollectibleDetailModeDataPtr modeData;
    /// 0..1; `NoScrollPosition` for none.
    float position = NoScrollPosition;
    QString profileId;
};

} // namespace Vexlin::Collection
