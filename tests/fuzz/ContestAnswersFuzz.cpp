// Server answers of contests: open contests with their lineup slots, costs, prizes and milestones, the joined
// contests with their lineups, games and their statistics, scoring, standings and claimed rewards, read
// into records and then into the models that the contest and lineup screens show.

#include "features/contests/data/ContestInfoRecords.h"
#include "features/contests/data/ContestRecords.h"
#include "tests/fuzz/FuzzInput.h"

using namespace Vexlin;
using namespace Vexlin::Contests;
using namespace Vexlin::Fuzzing;

namespace {

// Lets a range-for run over a list that may be absent. The result refers either into the list
// passed in or to one shared empty list, so nothing is copied and an absent list gives zero
// rounds.
template <class T>
const QList<Ptr<T>>& Listed(const OptionalList<T>& list) {
    static const QList<Ptr<T>> none;
    return list ? *list : none;
}

// The getters' results are dropped on purpose: calling them is the test, since a crash or a
// sanitizer report inside one ends the run.
void LookAt(const IContestSlotInfo& slot) {
    slot.Id();
    slot.RestrictionDesignationIdList();
    // Both sides being equal is the contradiction. Assigned with card "c1" compares true with
    // false and passes; assigned with an empty id compares true with true and fails, as does
    // unassigned with "c1", false with false.
    if (slot.IsAssigned() == slot.AssignedCardId().isEmpty()) {
        Fail("A lineup slot is assigned without a card, or holds a card unassigned.");
    }
}

void LookAt(const IContestInfo& contest) {
    contest.Id();
    contest.State();
    contest.Claimable();
    contest.Time();
    contest.GamesStartTime();
    contest.FinishTime();
    contest.PrizeImage();
    contest.Prize();
    contest.ShortDescription();
    contest.Title();
    contest.PlayerCount();
    contest.SeasonType();
    contest.Season();
    contest.IsStarted();
    contest.CardsSwappingType();
    contest.CardSwapLimit();
    contest.CardSwapCount();
}

void LookAt(const IMilestoneContestInfo& contest) {
    // The cast picks the overload for the base interface. Without it the call would resolve to
    // this same function and recurse without end.
    LookAt(static_cast<const IContestInfo&>(contest));
    contest.MilestoneEnabled();
    for (const auto& milestone : Listed(contest.ContestMilestones())) {
        milestone->ScoreThreshold();
        milestone->Redeemable();
        milestone->SortKey();
    }
}

void LookAt(const IContestDetailedInfo& contest) {
    // Same cast, one interface up, so a detailed contest runs through all three overloads: the
    // plain fields, then the milestones, then the slots and limits below.
    LookAt(static_cast<const IMilestoneContestInfo&>(contest));
    for (const auto& slot : Listed(contest.LineupSlots())) {
        LookAt(*slot);
        if (const auto filters = slot->FilterInfo()) {
            filters->PositionDesignationIdList();
            filters->RarityParallelIdList();
            filters->AffiliationIdList();
            filters->EligibleCardIdList();
            filters->Sets();
            filters->Tags();
            filters->Years();
        }
    }
    // An absent limit passes and so does 1; a limit that is present must be positive, so 0 or -1
    // stops the run.
    if (const auto limit = contest.CardInstanceLimit(); limit && *limit <= 0) {
        Fail("A contest limits its cards to none.");
    }
    contest.MaxCardBoost();
    contest.Cost();
    contest.Description();
    contest.GameIds();
    contest.Prizes();
}

void LookAtEntry(const IJoinedContestInfo& joined) {
    joined.InstanceId();
    joined.Rank();
    joined.Score();
    joined.RewardState();
    joined.MyReward();
    joined.IsLineupEditable();
    joined.IsCharged();
    for (const auto& slot : Listed(joined.LineupSlots())) {
        LookAt(*slot);
    }
}

// Takes the pointer itself, not what it points to, so an entry without milestones can be handed
// over unchecked.
void LookAt(const Ptr<IContestMilestoneInstanceInfo>& milestones) {
    if (milestones) {
        milestones->ClaimHistory();
        milestones->ClaimableCount();
        milestones->AccruedValue();
    }
}

/// Only the entries that the service passes on: present, with their contest.
template <class Answer>
auto Entries(const std::shared_ptr<Answer>& answer) {
    using Entry = typename decltype(answer->contest_instances)::value_type::value_type;
    // The filtered list is returned by value, so a loop over Entries(ReadWhole(...)) holds it for
    // all its rounds, although the answer passed in was a temporary.
    QList<Entry> entries;
    // A null answer gives an empty list, which is why callers pass ReadWhole's result on without
    // testing it.
    if (answer && answer->contest_instances) {
        for (const Entry& entry : *answer->contest_instances) {
            if (entry && entry->contest_definition) {
                entries.append(entry);
            }
        }
    }
    return entries;
}

void ReadOpen(const QByteArray& answer) {
    const auto read = ReadWhole<ContestsDetailedInfoResponseDTO>(answer);
    if (read && read->contest_definitions) {
        for (const auto& definition : *read->contest_definitions) {
            if (definition) {
                // One definition is built into two models, so both constructors face the same
                // record. The nullopt arguments stand for the optional parts that this answer does
                // not supply.
                LookAt(DetailedContestInfo(definition, 0));
                LookAt(FullContestInfo(definition, std::nullopt, std::nullopt, 0));
            }
        }
    }
    // Stands outside the check above because Entries copes with a null answer, and because an
    // answer may carry instances without a list of definitions.
    for (const auto& instance : Entries(read)) {
        LookAt(DetailedContestInfo(instance->contest_definition, 0));
    }
}

void ReadJoined(const QByteArray& answer) {
    for (const auto& instance : Entries(ReadWhole<JoinedContestsResponseDTO>(answer))) {
        const JoinedContestInfo joined(instance);
        LookAtEntry(joined);
        LookAt(joined.ContestDefinition());
        LookAt(joined.MilestonesInstance());
    }
}

void ReadJoinedDetailed(const QByteArray& answer) {
    for (const auto& instance : Entries(ReadWhole<JoinedContestsDetailedResponseDTO>(answer))) {
        const JoinedContestDetailedInfo joined(instance);
        LookAtEntry(joined);
        LookAt(joined.ContestDefinition());
        // These slots come from a getter of their own, apart from the LineupSlots that LookAtEntry
        // has already walked.
        for (const auto& slot : Listed(joined.DetailedLineupSlots())) {
            LookAt(*slot);
        }
        joined.CardInstanceLimit();
        joined.MaxCardBoost();
        joined.FeedSourceId();
    }
}

void ReadJoinedFull(const QByteArray& answer) {
    for (const auto& instance : Entries(ReadWhole<JoinedContestsFullResponseDTO>(answer))) {
        const JoinedContestFullInfo joined(instance, std::nullopt, std::nullopt);
        LookAtEntry(joined);
        LookAt(joined.ContestDefinition());
        LookAt(joined.ContestMilestoneInstance());
    }
}

/// Scoring, as the service prepares it: the events of an entry come from its scores when it has none.
void ReadScoring(const QByteArray& answer) {
    for (const auto& instance : Entries(ReadWhole<ContestScoringResponseDTO>(answer))) {
        // An entry with its own non-empty list of events keeps it. With an absent or empty list it
        // borrows the events from its scores, and with no scores either it is skipped before a
        // model is built.
        if (!instance->contest_instance_scores || instance->contest_instance_scores->isEmpty()) {
            if (!instance->scores) {
                continue;
            }
            // Changes the record in place, so it has to come before the model is constructed from
            // it. ReadWhole has finished its write-and-read comparison by then, so the change
            // cannot upset that check.
            instance->contest_instance_scores = instance->scores->scoring_events;
        }
        const ContestScoringInfo scoring(instance);
        LookAt(scoring.ContestInfo());
        scoring.EventsScoringId();
        scoring.Rank();
        scoring.Score();
        scoring.RewardState();
        for (const auto& event : Listed(scoring.Events())) {
            event->Time();
            event->Points();
            event->PlayerName();
            event->EventTypeKey();
        }
    }
}

void ReadEventsScoring(const QByteArray& answer) {
    // This answer has no entries to filter: the whole record goes into one model, and a null
    // result from ReadWhole ends the reading.
    if (const auto read = ReadWhole<ContestEventsScoringResponseDTO>(answer)) {
        ContestEventsScoringInfo(*read).EventsScoring();
    }
}

void ReadClaim(const QByteArray& answer) {
    // The model is built from the redemption part alone, so an answer without one stops here.
    if (const auto read = ReadWhole<ClaimRewardResponseDTO>(answer); read && read->redemption_response) {
        ClaimContestRewardResponse(read->redemption_response).Redemption()->ToString();
    }
}

} // namespace

/// The service builds its models inside a try: an entry whose records contradict one another (slots but no
/// lineup) throws, and the call fails with an unknown error. Nothing else may escape.
template <Reader Read>
void AsTheServiceDoes(const QByteArray& answer) {
    // The catch cannot hide a failed check, because Fail aborts the process instead of throwing.
    // What it absorbs is an exception from building or asking the models; something thrown that is
    // not a std::exception still ends the run.
    try {
        Read(answer);
    } catch (const std::exception&) {
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The input's first byte modulo 17 picks the entry: 20 gives 3, ReadJoinedFull. Inserting or
    // reordering entries therefore changes which reader a saved input reaches. The lambdas build
    // no models and go without the try, so whatever leaves ReadWhole there ends the run.
    static const Reader readers[] = {
        AsTheServiceDoes<ReadOpen>,
        AsTheServiceDoes<ReadJoined>,
        AsTheServiceDoes<ReadJoinedDetailed>,
        AsTheServiceDoes<ReadJoinedFull>,
        AsTheServiceDoes<ReadScoring>,
        AsTheServiceDoes<ReadEventsScoring>,
        AsTheServiceDoes<ReadClaim>,
        [](const QByteArray& answer) { ReadWhole<UpcomingContestsInfoResponseDTO>(answer); },
        [](const QByteArray& answer) { ReadWhole<IsContestJoinedResponseDTO>(answer); },
        [](const QByteArray& answer) { ReadWhole<SimpleJoinedContestsResponseDTO>(answer); },
        [](const QByteArray& answer) { ReadWhole<ContestGamesResponseDTO>(answer); },
        [](const QByteArray& answer) { ReadWhole<ContestGamesStatisticsResponseDTO>(answer); },
        [](const QByteArray& answer) { ReadWhole<JoinedContestScheduleInfoResponseDTO>(answer); },
        [](const QByteArray& answer) { ReadWhole<ContestStandingsDTO>(answer); },
        [](const QByteArray& answer) { ReadWhole<ContestsActivityResponse>(answer); },
        [](const QByteArray& answer) { ReadWhole<ContestPrizesInfoResponseDTO>(answer); },
        [](const QByteArray& answer) { ReadWhole<JoinedContestPrizesInfoResponseDTO>(answer); },
    };
    ReadWithOneOf(readers, data, size);
    return 0;
}
