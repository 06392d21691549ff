#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "engine/events/OwnedCallback.h"

#include <functional>

namespace Vexlin::CollectibleDetail {

/// How card detail puts its card into a curated collection, which that feature fills in. While the ports
/// are empty, the add-to-list popup offers no curated collections.
struct CuratedCollectionPorts {
    /// The collection's id and its name, as written.
    using Added = OwnedCallback<const QString&, const QString&>;
    /// A failure's code number, a title and a message for the user, and a text for the log.
    using Failed = OwnedCallback<int, const QString&, const QString&, const QString&>;

    /// Lets the user pick one of their collections for the card.
    static inline std::function<void(const Collectibles::CollectibleModelPtr& card, Added onAdded)>
        AddToExisting;
    /// Asks a name, and makes a collection of the card, featured.
    static inline std::function<void(const Collectibles::CollectibleModelPtr& card, Added onCreated,
                                     OwnedCallback<> onCancel, Failed onError)>
        AddToNew;
};

} // namespace Vexlin::CollectibleDetail
