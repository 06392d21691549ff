#pragma once

#include "engine/records/OrderedMap.h"
#include "features/contests/data/ContestInterfaces.h"

#include <QHash>
#include <QStringList>

namespace Vexlin::Contests {

/// The wire names of the contest and game states, and the ranges that the queries ask for.
struct ContestStates {
    /// Contest state to wire name, from DRAFT on.
    static const OrderedMap<ContestState, QString>& StateMap();
    /// Wire name to contest state; the names match exactly.
    static const QHash<QString, ContestState>& InvertedStateMap();
    /// Game state to wire name. The game's "canceled" is spelled unlike the contest's "cancelled".
    static const OrderedMap<ContestGameState, QString>& GameStateMap();
    static const QHash<QString, ContestGameState>& InvertedGameStateMap();

    /// UNKNOWN for a missing or unknown name.
    static ContestState Parse(const QString& status);
    static ContestGameState ParseGame(const QString& status);

    /// False for a name that is no state.
    static bool IsContestStateInRange(const QString& state, ContestState fromState, ContestState toState);
    /// The wire names from `fromState` to `toState`, in state order; empty for a reversed range.
    static QStringList GetContestStateRange(ContestState fromState, ContestState toState);
};

} // namespace Vexlin::Contests
