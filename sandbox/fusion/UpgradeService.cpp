/*
 * Serves upgrading and burning of cards in sets that have upgrade levels, and the set tokens that
 * pay for the one and come from the other. Upgrade and Burn share a path: RequireCopies checks the
 * whole request and returns the cards to give, then the tokens, holdings and campaign counts are
 * changed through helpers keyed by profile and set. Nothing is changed until RequireCopies has
 * accepted each entry of the body. The two listing calls read the same sets and token records, and
 * a seed gives the demo collector something to work with.
 */
#include "sandbox/campaigns/CampaignActivity.h"
#include "sandbox/collectibles/CardRecords.h"
#include "sandbox/collectibles/Holdings.h"
#include "sandbox/frame/Api.h"
#include "sandbox/query/Query.h"
#include "sandbox/rewards/Rewards.h"
#include "sandbox/users/Collectors.h"

namespace Vexlin::Sandbox {
namespace {

// This and the burn limit cap the sum of copies over all cards in one request, not the copies of a
// single card.
constexpr int MaxUpgradeCopies = 20;
constexpr int MaxBurnCopies = 50;
constexpr int StartingDemoTokens = 100;

// A set without upgrade levels is left out of the listing and refused by RequireCopies, so both
// must keep using this one test.
bool IsUpgradeable(const CardSet& set) {
    return !set.upgradeLevels.empty();
}

// The token count is the caller's own balance for this set, so the description differs from one
// profile to another. A wave with id "w1" gets the variant id "w1-base".
Object DescribeSet(const Call& call, const CardSet& set) {
    Array waves;
    for (const Wave& wave : set.waves) {
        waves.push_back(Record({{"wave_name", wave.name}, {"variant_id", QString(wave.id + "-base")}}));
    }
    return Record({{"collection_id", set.id},
                   {"image", set.id},
                   {"set_name", set.name},
                   {"name", set.name},
                   {"set_tokens", SetTokensOf(call, call.profileId, set.id)},
                   {"waves", waves}});
}

/// A search names a set by its words; the filters, sorts and pages are the query's.
Json MyUpgradeSets(Call& call) {
    // Trimming comes before the empty test, so a search of spaces alone lists all upgradeable sets
    // instead of matching names that contain spaces.
    const QString search = TextAt(call.body, "search").trimmed();
    std::vector<Object> sets;
    for (const CardSet& set : call.Catalogue().sets) {
        if (IsUpgradeable(set) && (search.isEmpty() || set.name.contains(search, Qt::CaseInsensitive))) {
            sets.push_back(DescribeSet(call, set));
        }
    }
    // The query runs over the complete described list, after the name search, so its filters and
    // sorts can use any field that DescribeSet writes.
    const Page page = Query(call.body).Run(sets);
    return Record({{"my_upgrade_sets", page.records}, {"total_count", page.total}});
}

Json MySetTokens(Call& call) {
    // The set id is an optional filter: without it the caller's token records for all sets are
    // returned. Two fields are copied out, so the rest of the stored record stays private to the
    // store.
    const QString setId = TextAt(ObjectAt(call.body, "filter_fields"), "collection_id");
    Array tokens;
    for (const Object& record : call.Store("set_tokens").OwnedBy(call.profileId)) {
        if (setId.isEmpty() || TextAt(record, "collection_id") == setId) {
            tokens.push_back(Record({{"collection_id", record.at("collection_id")},
                                     {"currency_bank", record.at("currency_bank")}}));
        }
    }
    return Record({{"set_tokens", tokens}});
}

// One checked entry of the request. The card is borrowed, not owned: it is the address of what
// RequireCard returned. RequireCopies lets through just cards with upgrade data, so Upgrade and
// Burn read card->upgrade without testing it again.
struct Given {
    const Card* card;
    int copies;
};

/// The caller's unlocked cards of an upgradeable set that the body names, with their copies.
std::vector<Given> RequireCopies(const Call& call, const QString& setId, int mostCopies) {
    const CardSet* set = call.Catalogue().sets.Find(setId);
    if (!set || !IsUpgradeable(*set)) {
        throw ApiError::NotFound(QString("There is no upgradeable set \"%1\"").arg(setId));
    }
    const Object& inputs = ObjectAt(call.body, "inputs");
    if (inputs.empty()) {
        throw ApiError::Invalid("Name at least one card");
    }
    Holdings holdings(call, call.profileId);
    std::vector<Given> given;
    int total = 0;
    for (const auto& entry : inputs) {
        const Card& card = RequireCard(call, ToText(entry.key()));
        const int copies = IntAt(inputs, entry.key());
        // The limit is tested on the running total. With a limit of 20, entries of 12 and 9 copies
        // pass the first round at 12 and are refused in the second at 21.
        total += copies;
        if (copies < 1 || total > mostCopies) {
            throw ApiError::Invalid("Too many or too few copies");
        }
        if (card.setId != setId || !card.upgrade) {
            throw ApiError::Invalid("A card is not of this set");
        }
        // A lock covers the whole holding: a locked card is refused even when many more copies are
        // held than the request asks for.
        const Holding holding = holdings.Of(card.id);
        if (holding.Has(Mark::Locked) || holding.count < copies) {
            throw ApiError(13009, "Not enough unlocked copies");
        }
        given.push_back({&card, copies});
    }
    return given;
}

Object Instance(const Call& call, const Card& card) {
    return Record({{"collectible_definition_id", card.id},
                   {"collectible_definition", DescribeCard(call, card, call.profileId)}});
}

/// Each copy pays its card's cost and becomes one of the cards of the next level, in turn.
Json Upgrade(Call& call) {
    const QString setId = RequiredText(call.body, "collection_id");
    const std::vector<Given> given = RequireCopies(call, setId, MaxUpgradeCopies);
    // The full cost is added up before anything is charged, so a card at its last level refuses
    // the request with tokens and cards untouched. Two copies at cost 10 and three at cost 20 make
    // 80. The check for an empty nextCardIds also keeps the modulo below from dividing by zero.
    int cost = 0;
    for (const Given& each : given) {
        if (each.card->upgrade->isFinal || each.card->upgrade->nextCardIds.isEmpty()) {
            throw ApiError::Invalid("A card is at its last level");
        }
        cost += each.card->upgrade->upgradeCost * each.copies;
    }
    AddSetTokens(call, call.profileId, setId, -cost);
    Holdings holdings(call, call.profileId);
    Array instances;
    // The balance left after the charge picks where the rotation starts, and the count runs on
    // across all given cards. With 7 tokens left and three next cards, 7 % 3 = 1, so the first
    // copy becomes the second card, the next copy the third, and the one after that the first.
    int turn = SetTokensOf(call, call.profileId, setId);
    for (const Given& each : given) {
        holdings.Remove(each.card->id, each.copies);
        const QStringList& next = each.card->upgrade->nextCardIds;
        for (int copy = 0; copy < each.copies; ++copy) {
            const Card& upgraded = RequireCard(call, next.at(turn++ % next.size()));
            holdings.Add(upgraded.id, 1);
            instances.push_back(Instance(call, upgraded));
        }
    }
    // There is one instance for each copy given, so the campaign counts copies, not distinct
    // cards. The "count" in the answer is something else: the tokens spent.
    CountCampaignActivity(call, call.profileId, "fusion_upgrade", {setId},
                          static_cast<int>(instances.size()));
    return Record({{"count", cost}, {"collectibles", Record({{"collectible_instances", instances}})}});
}

/// The copies go, and their burn value comes back as the set's tokens.
Json Burn(Call& call) {
    const QString setId = RequiredText(call.body, "collection_id");
    // Unlike Upgrade, burning takes cards at their last level too, since it needs a burn value but
    // no next card.
    const std::vector<Given> given = RequireCopies(call, setId, MaxBurnCopies);
    Holdings holdings(call, call.profileId);
    Array instances;
    int earned = 0;
    for (const Given& each : given) {
        holdings.Remove(each.card->id, each.copies);
        earned += each.card->upgrade->burnValue * each.copies;
        for (int copy = 0; copy < each.copies; ++copy) {
            instances.push_back(Instance(call, *each.card));
        }
    }
    AddSetTokens(call, call.profileId, setId, earned);
    // One burn feeds two campaign counters: the number of copies burned and the number of tokens
    // earned. Three copies worth 5 each count as 3 and 15.
    CountCampaignActivity(call, call.profileId, "fusion_burn", {setId}, static_cast<int>(instances.size()));
    CountCampaignActivity(call, call.profileId, "set_token_earned", {setId}, earned);
    return Record({{"count", earned}, {"collectibles", Record({{"collectible_instances", instances}})}});
}

/// The demo collector has tokens to spend and cards of each level.
void SeedUpgrades(Call& call) {
    const QString demo = DemoProfileId(call);
    // A balance above zero is taken as the sign that the demo collector was seeded already.
    if (SetTokensOf(call, demo, "ascension") > 0) {
        return;
    }
    AddSetTokens(call, demo, "ascension", StartingDemoTokens);
    // The first catalogue card found at each level up to 3 is given, two copies of each; the set
    // of levels seen skips the later cards of the same level.
    QSet<int> levels;
    for (const Card& card : call.Catalogue().cards) {
        if (card.setId == "ascension" && card.upgrade && card.upgrade->level <= 3 &&
            !levels.contains(card.upgrade->level)) {
            levels.insert(card.upgrade->level);
            Holdings(call, demo).Add(card.id, 2, LongHeld(call));
        }
    }
}

const Service upgrades([](Api& api) {
    api.Post("fusion://crafting/my_upgrade_sets", MyUpgradeSets);
    api.Post("fusion://crafting/upgrade", Upgrade);
    api.Post("fusion://crafting/burn", Burn);
    api.Post("fusion://crafting_currency_instances/my_set_tokens", MySetTokens);
    api.Seed("upgrades", SeedUpgrades, SeedStage::Content);
});

} // namespace
} // namespace Vexlin::Sandbox
