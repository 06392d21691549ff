/*
 * Judges and takes the cards given to a craft, and works out the state of timed runs. FitsPool is
 * the one test for pool cards: RequirementProgress counts with it and RequireMet accepts by it, so
 * both agree on what fits. RequireMet looks only at the given counts and TakeCards only at the
 * caller's holdings, so a craft needs both, with TakeCards last because it removes the cards.
 */
#include "sandbox/crafting/RecipeCards.h"

#include "sandbox/catalogue/Catalogue.h"

namespace Vexlin::Sandbox {
namespace {

constexpr int MaxCopiesPerCard = 500;

bool HasPool(const Object& requirement) {
    return !TextsAt(requirement, "parallels").isEmpty() || !TextsAt(requirement, "years").isEmpty() ||
           !TextsAt(requirement, "tags").isEmpty();
}

} // namespace

bool OfferedTo(const Call& call, const Object& record) {
    const QString app = TextAt(record, "app");
    return app.isEmpty() || app == call.app;
}

QString RunState(const Call& call, const Object& run) {
    const QString state = TextAt(run, "state");
    if (state == "crafting" && TimeAt(run, "ends_at") <= call.Now()) {
        return "claimable";
    }
    return state;
}

Json ClaimableRunCount(const Call& call, const Collection& runs) {
    int count = 0;
    for (const Object& run : runs.OwnedBy(call.profileId)) {
        // Going through RunState also counts runs still stored as "crafting" whose time is up.
        count += RunState(call, run) == "claimable" ? 1 : 0;
    }
    return Record({{"count", count}});
}

int GivenCopies(const Object& cards, std::string_view cardId) {
    const int count = IntAt(cards, cardId);
    // RequireMet adds counts up, so a count of -1 would cancel out a real copy there.
    if (count < 1 || count > MaxCopiesPerCard) {
        throw ApiError::Invalid("A card's count is out of range");
    }
    return count;
}

bool FitsPool(const Call& call, const Object& requirement, const QString& cardId) {
    const Card* card = call.Catalogue().cards.Find(cardId);
    // Without the HasPool test, a requirement with three empty lists would take every card, as an
    // empty list below sets no condition.
    if (!card || card->isAward || !HasPool(requirement)) {
        return false;
    }
    const QStringList parallels = TextsAt(requirement, "parallels");
    const QStringList years = TextsAt(requirement, "years");
    const QStringList tags = TextsAt(requirement, "tags");
    // Entries within a list are alternatives, but each list that is filled must match: with one
    // parallel and the year 2020, a 2021 card of that parallel fails. A tag may name the card's
    // set or its team.
    return (parallels.isEmpty() || parallels.contains(card->parallelId)) &&
           (years.isEmpty() || years.contains(QString::number(card->year))) &&
           (tags.isEmpty() || tags.contains(card->setId) || tags.contains(card->teamId));
}

Object RequirementProgress(const Call& call, const Holdings::ByCard& owned, const Object& requirement) {
    Object counts;
    for (const Json& definition : ArrayAt(requirement, "definitions")) {
        for (const auto& card : definition.as_object()) {
            const Holding holding = owned.value(ToText(card.key()));
            // Locked cards count as none, since TakeCards would refuse them. A card that is both
            // named and in the pool counts in both figures.
            counts[card.key()] = holding.Has(Mark::Locked) ? 0 : holding.count;
        }
    }
    int instances = 0;
    for (auto card = owned.cbegin(); card != owned.cend(); ++card) {
        if (!card->Has(Mark::Locked) && FitsPool(call, requirement, card.key())) {
            instances += card->count;
        }
    }
    return Record({{"collectible_definition_ids", counts}, {"instance_count", instances}});
}

// Works on its own copy of the given counts, using up the named cards first so that only the rest
// goes to the pool. With two of A named and a pool of three, giving three A and two B leaves one A
// and two B, exactly three, provided both fit the pool.
void RequireMet(const Call& call, const Object& requirement, QHash<QString, int> given) {
    for (const Json& definition : ArrayAt(requirement, "definitions")) {
        for (const auto& card : definition.as_object()) {
            const QString cardId = ToText(card.key());
            const int needed = IntAt(definition.as_object(), card.key());
            if (given.value(cardId) < needed) {
                throw ApiError(NotEnoughCards, "Not enough cards");
            }
            given[cardId] -= needed;
        }
    }
    int pooled = 0;
    for (auto card = given.cbegin(); card != given.cend(); ++card) {
        if (card.value() > 0 && !FitsPool(call, requirement, card.key())) {
            throw ApiError(CannotCraft, "A card does not fit this recipe");
        }
        pooled += card.value();
    }
    // With no pool nothing may be left over, and FitsPool has then already refused any remaining
    // card.
    const int needed = HasPool(requirement) ? IntAt(requirement, "num_required") : 0;
    if (pooled < needed) {
        throw ApiError(NotEnoughCards, "Not enough cards");
    }
    if (pooled > needed) {
        throw ApiError(CannotCraft, "More cards than the recipe takes");
    }
}

void TakeCards(Call& call, const QHash<QString, int>& copies) {
    Holdings holdings(call, call.profileId);
    // Every card is checked before the first is removed, so a refusal here leaves the holdings
    // untouched.
    for (auto card = copies.cbegin(); card != copies.cend(); ++card) {
        const Holding holding = holdings.Of(card.key());
        if (holding.Has(Mark::Locked)) {
            throw holding.count >= card.value()
                ? ApiError(LockedCards, "Locked cards cannot be crafted")
                : ApiError(NotEnoughBecauseLocks, "Not enough unlocked cards");
        }
        if (holding.count < card.value()) {
            throw ApiError(NotEnoughCards, "Not enough cards");
        }
    }
    for (auto card = copies.cbegin(); card != copies.cend(); ++card) {
        holdings.Remove(card.key(), card.value());
    }
}

QString CatalogueCard(const Call& call, const QString& parallelId, int skip) {
    for (const Card& card : call.Catalogue().cards) {
        // The skip count drops only for cards that pass the tests before it, so a skip of 2 gives
        // the third match.
        if (card.parallelId == parallelId && !card.isAward && !card.upgrade && skip-- == 0) {
            return card.id;
        }
    }
    throw std::logic_error("The catalogue has no card of the parallel " + parallelId.toStdString());
}

Object CardCount(const QString& cardId, int count) {
    Object cards;
    cards[cardId.toStdString()] = count;
    return cards;
}

} // namespace Vexlin::Sandbox
