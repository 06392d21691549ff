/*
 * Answers searches for trophies and their definitions by running the request through Query, and
 * fills the demo account's trophy case. Seeding goes through EarnTrophy, which stores a definition
 * and the demo profile's instance of it together, so the two collections that the searches read
 * stay in step.
 */
#include "sandbox/frame/Api.h"
#include "sandbox/query/Query.h"
#include "sandbox/users/Collectors.h"

namespace Vexlin::Sandbox {
namespace {

Json FindInstances(Call& call) {
    // The request's own filter is the one thing that narrows the list to a profile; the caller's
    // id is not added here.
    return Record({{"trophy_instances", Query(call.body).Run(call.Store("trophy_instances").All()).records}});
}

Json FindDefinitions(Call& call) {
    return Record(
        {{"trophy_definitions", Query(call.body).Run(call.Store("trophy_definitions").All()).records}});
}

/// How many of the trophies that the filter names a profile has; the page of the request does not count.
Json CountOwned(Call& call) {
    Object query = call.body;
    query.erase("page");
    query.erase("page_count");
    return Record({{"count", Query(query).Run(call.Store("trophy_instances").All()).total}});
}

/// The demo account's trophy case: more than a page of weekly contest trophies, and a series of five whose
/// internal names share a stem, so that a search finds exactly them. The pictures are those of the
/// catalogue's trophies.
constexpr int ContestWeeks = 155;
const QStringList BinderEditions{"I", "II", "III", "IV", "V"};

// The instance id joins the profile and the definition, so a profile has one id for each trophy.
// The instance carries the whole definition, which lets a search on instances look at the trophy's
// names.
void EarnTrophy(Call& call, const QString& profileId, const Object& definition, const QDateTime& earnedAt) {
    const QString definitionId = TextAt(definition, "id");
    call.Store("trophy_definitions").Put(definition);
    call.Store("trophy_instances")
        .Put(Record({{"id", profileId + '/' + definitionId},
                     {"profile_id", profileId},
                     {"trophy_definition_id", definitionId},
                     {"trophy_definition", definition},
                     {"created_at", earnedAt.toString(Qt::ISODate)}}));
}

void SeedTrophyCase(Call& call) {
    const QString demo = DemoProfileId(call);
    const auto& pictures = call.Catalogue().trophies;
    // 185 days back, which is before the earliest trophy is earned, 164 days back.
    const QDateTime introduced = call.Now().addDays(-ContestWeeks - 30);
    for (int week = 1; week <= ContestWeeks; ++week) {
        // Padded to three digits, so week 7 gives "trophy-week-007" and the ids sort as text in
        // the order of the weeks.
        const QString id = QString("trophy-week-%1").arg(week, 3, 10, QChar('0'));
        // The pictures repeat in turn through the remainder: with 20 of them, week 20 takes the
        // first and week 21 the second. The catalogue must have at least one trophy, or the
        // remainder divides by zero.
        const Object definition = Record({{"id", id},
                                          {"display_name", QString("Contest Week %1").arg(week)},
                                          {"internal_name", QString("contest_week_%1").arg(week)},
                                          {"image", pictures[std::size_t(week) % pictures.size()].id},
                                          {"created_at", introduced}});
        // One trophy a day: week 1 falls 164 days back and week 155 falls 10 days back.
        EarnTrophy(call, demo, definition, call.Now().addDays(week - ContestWeeks - 10));
    }
    for (int edition = 0; edition < BinderEditions.size(); ++edition) {
        const QString id = QString("trophy-golden-binder-%1").arg(edition + 1);
        const Object definition = Record({{"id", id},
                                          {"display_name", "Golden Binder " + BinderEditions[edition]},
                                          {"internal_name", QString("golden_binder_%1").arg(edition + 1)},
                                          {"image", pictures[pictures.size() - 1].id},
                                          {"created_at", introduced}});
        EarnTrophy(call, demo, definition, call.Now().addDays(-edition - 1));
    }
}

const Service trophies([](Api& api) {
    api.Seed("trophy_case", SeedTrophyCase, SeedStage::Content);
    api.Post("dispensary://trophy_instances/find", FindInstances);
    api.Post("dispensary://trophy_definitions/find", FindDefinitions);
    api.Post("dispensary://trophy_instances/owned_count", CountOwned);
});

} // namespace
} // namespace Vexlin::Sandbox
