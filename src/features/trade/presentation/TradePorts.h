#pragma once

#include "engine/events/OwnedCallback.h"
#include "features/profile/presentation/ProfilePorts.h"
#include "ui/layout/data/LayoutTemplateData.h"

#include <functional>

namespace Vexlin::Trade {

/// What trading asks of features built beside it. Each stays empty until its feature fills it, and what
/// needs it stays hidden meanwhile.
struct TradePorts {
    /// A post that shared a card list: its id, its words and the cards it shows.
    struct SharedListPost {
        QString PostId;
        QString Comment;
        QStringList CardIds;
    };

    /// The screen that shares one of the user's card lists as a post of their timeline; `onCreated` hears of
    /// the post once it is made.
    static inline std::function<LayoutTemplateDataPtr(Profile::ListSectionType list,
                                                      OwnedCallback<SharedListPost> onCreated)>
        ShareListToTimeline;
};

} // namespace Vexlin::Trade
