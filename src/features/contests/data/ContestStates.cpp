/*
 * Translates contest and game states to and from their wire names, and answers range questions
 * about contest states. Each forward map is the single source of its names: the inverse is built
 * from it once, on first use, so a new state needs an entry in the forward map only. Parsing and
 * the membership test read the inverse, while listing a range walks the forward map.
 */
#include "features/contests/data/ContestStates.h"

namespace Vexlin::Contests {
namespace {

template <class TState>
QHash<QString, TState> Invert(const OrderedMap<TState, QString>& map) {
    QHash<QString, TState> inverted;
    for (const auto& [state, name] : map) {
        // Inserting an existing key replaces its value, so two states with one name would leave
        // only the later one; the names in a map must stay distinct.
        inverted.insert(name, state);
    }
    return inverted;
}

} // namespace

const OrderedMap<ContestState, QString>& ContestStates::StateMap() {
    static const OrderedMap<ContestState, QString> map{
        {ContestState::DRAFT, "draft"},         {ContestState::PENDING, "pending"},
        {ContestState::ENROLLING, "enrolling"}, {ContestState::IN_PROGRESS, "in_progress"},
        {ContestState::SCORING, "scoring"},     {ContestState::RANKING, "ranking"},
        {ContestState::FINAL, "final"},         {ContestState::CLAIMABLE, "claimable"},
        {ContestState::CANCELLED, "cancelled"},
    };
    return map;
}

const QHash<QString, ContestState>& ContestStates::InvertedStateMap() {
    static const QHash<QString, ContestState> map = Invert(StateMap());
    return map;
}

const OrderedMap<ContestGameState, QString>& ContestStates::GameStateMap() {
    static const OrderedMap<ContestGameState, QString> map{
        {ContestGameState::PENDING, "pending"},
        {ContestGameState::LIVE, "in_progress"},
        {ContestGameState::FINISHED, "finished"},
        {ContestGameState::CANCELLED, "canceled"},
    };
    return map;
}

const QHash<QString, ContestGameState>& ContestStates::InvertedGameStateMap() {
    static const QHash<QString, ContestGameState> map = Invert(GameStateMap());
    return map;
}

ContestState ContestStates::Parse(const QString& status) {
    // The contest map knows "cancelled" but not the game's "canceled", so parsing "canceled" here
    // gives UNKNOWN while ParseGame gives CANCELLED.
    return InvertedStateMap().value(status, ContestState::UNKNOWN);
}

ContestGameState ContestStates::ParseGame(const QString& status) {
    return InvertedGameStateMap().value(status, ContestGameState::UNKNOWN);
}

bool ContestStates::IsContestStateInRange(const QString& state, ContestState fromState,
                                          ContestState toState) {
    // Unknown names must leave here, or the look-up below would return a default state that could
    // fall inside the range.
    if (state.isEmpty() || !InvertedStateMap().contains(state)) {
        return false;
    }
    const ContestState value = InvertedStateMap().value(state);
    // Both ends count, and the comparison uses the enum's numeric order, so reordering
    // ContestState changes the ranges.
    return fromState <= value && value <= toState;
}

QStringList ContestStates::GetContestStateRange(ContestState fromState, ContestState toState) {
    QStringList names;
    for (const auto& [state, name] : StateMap()) {
        if (fromState <= state && state <= toState) {
            names.append(name);
        }
    }
    return names;
}

} // namespace Vexlin::Contests
