#pragma once

#include "engine/events/Event.h"
#include "features/contests/data/ContestInterfaces.h"

namespace Vexlin::Contests {

/// The joined contest's header, which the contest screens place: the lineup tab shows it when it is there.
class IJoinedContestHeaderView {
public:
    virtual ~IJoinedContestHeaderView() = default;
    virtual void ShowHeader(Ptr<IJoinedContestInfo> contest) = 0;
    virtual void HideHeader() = 0;
    /// Raised when the user asks for the contest's games.
    Event<> SeeScheduleSelected;
};

/// The contest's comment feed below the lineup, which the contest screens place.
class IContestFeedPanel {
public:
    virtual ~IContestFeedPanel() = default;
    virtual void ShowFeed(const QString& feedSourceId) = 0;
    virtual void HideFeed() = 0;
};

} // namespace Vexlin::Contests
