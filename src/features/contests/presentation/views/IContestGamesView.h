#pragma once

#include "features/contests/data/ContestInterfaces.h"

namespace Vexlin::Contests {

/// The strip of a contest's games that the details screen places: it shows the games in the order given, or
/// its empty look for none.
class IContestGamesView {
public:
    virtual ~IContestGamesView() = default;
    virtual void Show(const QList<Ptr<IContestGameInfo>>& games) = 0;
    virtual void Hide() = 0;
};

} // namespace Vexlin::Contests
