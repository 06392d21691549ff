/*
 * Turns completed variants into awards that a collector can claim for a card. Completing a variant
 * triggers nothing by itself: each request handler here first runs `GrantEarnedAwards`, which
 * compares the caller's holdings with the catalogue and stores an instance for what is newly
 * complete. An instance goes from granted to claimed, and its definition id leads back to the
 * variant through `PlaceOf`. Titles, texts and prizes are not stored but built from the catalogue
 * for each answer.
 */
#include "sandbox/sets/SetAwards.h"

#include "sandbox/collectibles/Holdings.h"
#include "sandbox/frame/Api.h"
#include "sandbox/frame/ApiError.h"
#include "sandbox/query/Query.h"
#include "sandbox/rewards/Rewards.h"
#include "sandbox/users/Collectors.h"

namespace Vexlin::Sandbox {
namespace {

constexpr auto Instances = "set_award_instances";
// Both the stored status and the one in answers. Instances already stored under an old text would
// no longer match if it changed.
constexpr auto Granted = "granted";
constexpr auto Claimed = "claimed";
/// The demo collector starts with this variant complete, so that an award waits to be claimed.
constexpr auto CompletedDemoVariant = "matchday-wave-1-base";

/// A variant that earns an award, with its place in the catalogue.
struct AwardPlace {
    // These point into the catalogue, so a place must not outlive it.
    const CardSet* set = nullptr;
    const Wave* wave = nullptr;
    const Variant* variant = nullptr;

    // Instances store this id. With another prefix, stored ones would lose their place and their
    // variants would be granted a second time.
    QString DefinitionId() const { return "award-" + variant->id; }
};

// Places come out in catalogue order, so those of one set stand together, which `Progress` relies
// on.
std::vector<AwardPlace> AwardPlaces(const Catalogue& catalogue) {
    std::vector<AwardPlace> places;
    for (const CardSet& set : catalogue.sets) {
        for (const Wave& wave : set.waves) {
            for (const Variant& variant : wave.variants) {
                if (!variant.awardCardId.isEmpty()) {
                    places.push_back({&set, &wave, &variant});
                }
            }
        }
    }
    return places;
}

// Gives nothing once the variant has left the catalogue or no longer has an award card.
std::optional<AwardPlace> PlaceOf(const Catalogue& catalogue, const QString& definitionId) {
    for (const AwardPlace& place : AwardPlaces(catalogue)) {
        if (place.DefinitionId() == definitionId) {
            return place;
        }
    }
    return std::nullopt;
}

// Counts card ids and not copies: for cards a, b and c, with three copies of a and one of c, the
// result is 2. A holding whose count has dropped to zero does not count.
int OwnedOf(const Variant& variant, const Holdings::ByCard& owned) {
    return static_cast<int>(std::ranges::count_if(variant.cardIds, [&](const QString& id) {
        const auto found = owned.constFind(id);
        return found != owned.cend() && found->count > 0;
    }));
}

// The wave is named only where the set has several, since otherwise the set's name is enough to
// tell the award.
QString TitleOf(const AwardPlace& place) {
    if (place.set->waves.size() > 1) {
        return QString("%1 %2 award").arg(place.set->name, place.wave->name);
    }
    return QString("%1 set award").arg(place.set->name);
}

Object DefinitionOf(const Catalogue& catalogue, const AwardPlace& place) {
    const Card& prize = catalogue.cards.At(place.variant->awardCardId);
    Object collectibles;
    // One copy of the prize, keyed by card id; `Claim` passes this same record on to `Grant`.
    collectibles[place.variant->awardCardId.toStdString()] = 1;
    const int required = static_cast<int>(place.variant->cardIds.size());
    return Record(
        {{"id", place.DefinitionId()},
         {"is_immediate", true},
         {"title", TitleOf(place)},
         {"detailed_text", QString("Collect all %1 %2 cards of %3 to earn %4.")
                               .arg(required)
                               .arg(place.variant->name, place.set->name, prize.primaryName)},
         {"definition_status", "available"},
         {"redeemable_definition", Record({{"collectibles", collectibles}})},
         {"variant",
          Record({{"id", place.variant->id}, {"wave_id", place.wave->id}, {"max_card_count", required}})}});
}

// Looks at the definition and not at the status, so a claimed instance is found as well.
// `GrantEarnedAwards` needs that to avoid granting an award again.
std::optional<Object> InstanceOf(const Call& call, const QString& profileId, const QString& definitionId) {
    for (const Object& instance : call.Store(Instances).OwnedBy(profileId)) {
        if (TextAt(instance, "set_award_definition_id") == definitionId) {
            return instance;
        }
    }
    return std::nullopt;
}

/// The definition with the instance's fields, as a list item of an answer.
Object DefinitionWithInstance(const Catalogue& catalogue, const AwardPlace& place,
                              const std::optional<Object>& instance) {
    Object definition = DefinitionOf(catalogue, place);
    // Without an instance the four fields are absent, not empty.
    if (instance) {
        Update(definition, {{"set_award_instance_id", TextAt(*instance, "id")},
                            {"instance_status", TextAt(*instance, "instance_status")},
                            {"earned_at", TextAt(*instance, "earned_at")},
                            {"claimed_at", TextAt(*instance, "claimed_at")}});
    }
    return definition;
}

// An instance whose variant is gone from the catalogue is still described, with an empty list of
// definitions.
Object DescribeInstance(const Catalogue& catalogue, const Object& instance) {
    Array definitions;
    if (const auto place = PlaceOf(catalogue, TextAt(instance, "set_award_definition_id"))) {
        definitions.push_back(DefinitionOf(catalogue, *place));
    }
    return Record({{"id", TextAt(instance, "id")},
                   {"instance_status", TextAt(instance, "instance_status")},
                   {"earned_at", TextAt(instance, "earned_at")},
                   {"claimed_at", TextAt(instance, "claimed_at")},
                   {"set_award_definition", definitions}});
}

std::vector<Object> GrantedOf(const Call& call) {
    std::vector<Object> granted;
    for (const Object& instance : call.Store(Instances).OwnedBy(call.profileId)) {
        if (TextAt(instance, "instance_status") == Granted) {
            granted.push_back(instance);
        }
    }
    return granted;
}

// Both refusals come before the first write, so a repeated claim, or one for an award that has no
// place any more, changes nothing and grants no card. The status has to be tested here, as nothing
// later in the method would stop a second grant.
Json Claim(Call& call) {
    GrantEarnedAwards(call);
    const Object instance = call.Store(Instances).At(RequiredText(call.body, "set_award_instance_id"));
    call.RequireSelf(TextAt(instance, "profile_id"));
    if (TextAt(instance, "instance_status") != Granted) {
        throw ApiError::Invalid("This award has been claimed already");
    }
    const auto place = PlaceOf(call.Catalogue(), TextAt(instance, "set_award_definition_id"));
    if (!place) {
        throw ApiError::NotFound("The award no longer exists");
    }
    const Object claimed = call.Store(Instances).Change(
        TextAt(instance, "id"), {{"instance_status", Claimed}, {"claimed_at", call.Now()}});
    // The prize is that of the catalogue as it stands at the claim, not as it stood when the award
    // was earned.
    const Object bundle = ObjectAt(DefinitionOf(call.Catalogue(), *place), "redeemable_definition");
    return Record({{"set_award_instance", DescribeInstance(call.Catalogue(), claimed)},
                   {"redemption_result", Grant(call, call.profileId, bundle)},
                   {"ownership_information", Object()}});
}

Json GrantedAwards(Call& call) {
    GrantEarnedAwards(call);
    Array granted;
    for (const Object& instance : GrantedOf(call)) {
        // The three ids were stored with the instance, so the answer holds even for a variant that
        // has since left the catalogue.
        granted.push_back(Record({{"set_id", TextAt(instance, "set_id")},
                                  {"wave_id", TextAt(instance, "wave_id")},
                                  {"variant_id", TextAt(instance, "variant_id")}}));
    }
    return Record({{"granted_set_awards", granted}});
}

Json FindInstances(Call& call) {
    GrantEarnedAwards(call);
    // The query runs on the stored records, so it can filter and sort by their fields, such as
    // `variant_id`, that the described form leaves out.
    const Page page = Query(call.body).Run(call.Store(Instances).OwnedBy(call.profileId));
    Array instances;
    for (const Json& instance : page.records) {
        instances.push_back(DescribeInstance(call.Catalogue(), instance.get_object()));
    }
    return Record({{"set_award_instances", instances}, {"count", page.total}});
}

Json ClaimableCount(Call& call) {
    GrantEarnedAwards(call);
    return Record({{"count", static_cast<int>(GrantedOf(call).size())}});
}

/// Each set's award that the caller works towards: the first not yet claimed, else the last.
Json Progress(Call& call) {
    GrantEarnedAwards(call);
    const Catalogue& catalogue = call.Catalogue();
    const Holdings::ByCard owned = Holdings(call, call.profileId).All();
    std::vector<Object> rows;
    std::optional<AwardPlace> chosen;
    bool chosenClaimed = false;
    // Closes the current set: writes the row of its chosen award and clears the choice, so that
    // the next set starts afresh. Without a choice it does nothing, which covers a catalogue that
    // has no awards.
    const auto addRow = [&] {
        if (!chosen) {
            return;
        }
        const Object definition = DefinitionWithInstance(
            catalogue, *chosen, InstanceOf(call, call.profileId, chosen->DefinitionId()));
        rows.push_back(Record({{"progress", OwnedOf(*chosen->variant, owned)},
                               {"set_id", chosen->set->id},
                               {"set_name", chosen->set->name},
                               {"title", TextAt(definition, "title")},
                               {"set_award_definition", Array{definition}}}));
        chosen.reset();
    };
    for (const AwardPlace& place : AwardPlaces(catalogue)) {
        // A change of set means that the previous one has been seen in full. Comparing pointers is
        // enough, as all places point into the same catalogue.
        if (chosen && chosen->set != place.set) {
            addRow();
        }
        const auto instance = InstanceOf(call, call.profileId, place.DefinitionId());
        const bool claimed = instance && TextAt(*instance, "instance_status") == Claimed;
        // The choice moves on only while it is a claimed one. For awards that are claimed, granted
        // and not earned, in this order, the second is taken and stays; if all three are claimed,
        // the last remains.
        if (!chosen || chosenClaimed) {
            chosen = place;
            chosenClaimed = claimed;
        }
    }
    // No further set follows the last one to close it, so its row is added here.
    addRow();
    const Page page = Query(call.body).Run(rows);
    return Record({{"awards_in_progress", page.records}, {"count", page.total}});
}

// Adds only the cards that are lacking, so a second run changes nothing. It creates no award
// instance: that happens at the demo collector's first request that runs `GrantEarnedAwards`.
void CompleteDemoVariant(Call& call) {
    Holdings holdings(call, DemoProfileId(call));
    for (const AwardPlace& place : AwardPlaces(call.Catalogue())) {
        if (place.variant->id != CompletedDemoVariant) {
            continue;
        }
        for (const QString& cardId : place.variant->cardIds) {
            if (holdings.Of(cardId).count < 1) {
                holdings.Add(cardId, 1, call.Now().addDays(-2));
            }
        }
    }
}

const Service setAwards([](Api& api) {
    api.Post("collections://set_award_instance/claim", Claim);
    api.Post("collections://set_award_instance/granted_awards", GrantedAwards);
    api.Post("collections://set_award_instance/find", FindInstances);
    api.Get("collections://set_award_instance/claimable_count", ClaimableCount);
    api.Post("collections://set_award/progress", Progress);
    api.Seed("completed demo variant", CompleteDemoVariant, SeedStage::Content);
});

} // namespace

// Only reads instances. A caller that wants a variant completed just now to show its award must
// run `GrantEarnedAwards` before, as `Variants` does.
Array AwardsOfVariant(Call& call, const CardSet& set, const Wave& wave, const Variant& variant) {
    if (variant.awardCardId.isEmpty()) {
        return {};
    }
    const AwardPlace place{&set, &wave, &variant};
    return Array{DefinitionWithInstance(call.Catalogue(), place,
                                        InstanceOf(call, call.profileId, place.DefinitionId()))};
}

// Can run any number of times, since an instance of either status keeps its variant from being
// granted again. An award once earned also stays when cards are given away later, as nothing here
// takes it back.
void GrantEarnedAwards(Call& call) {
    if (call.profileId.isEmpty()) {
        return;
    }
    const Holdings::ByCard owned = Holdings(call, call.profileId).All();
    for (const AwardPlace& place : AwardPlaces(call.Catalogue())) {
        const int required = static_cast<int>(place.variant->cardIds.size());
        // A variant without cards would count as complete with 0 of 0, so it is ruled out first.
        // The search through the stored instances comes last, for completed variants only.
        if (required < 1 || OwnedOf(*place.variant, owned) < required ||
            InstanceOf(call, call.profileId, place.DefinitionId())) {
            continue;
        }
        // `claimed_at` stays empty until `Claim` fills it in.
        call.Store(Instances).Put(Record({{"profile_id", call.profileId},
                                          {"set_award_definition_id", place.DefinitionId()},
                                          {"set_id", place.set->id},
                                          {"wave_id", place.wave->id},
                                          {"variant_id", place.variant->id},
                                          {"instance_status", Granted},
                                          {"earned_at", call.Now()},
                                          {"claimed_at", ""}}));
    }
}

} // namespace Vexlin::Sandbox
