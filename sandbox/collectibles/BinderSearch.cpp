/*
 * Searches the catalogue's cards in two stages. The constructor settles whose holdings count,
 * takes the filters that need special handling out of the query, and narrows the cards by mode,
 * words and layers. Find and ValuesOf then let the query filter and sort what is left, asking
 * FieldOf for one value at a time. Rows are positions in the narrowed list of cards, so that list
 * must not change after construction.
 */
#include "sandbox/collectibles/BinderSearch.h"

#include "sandbox/collectibles/CardRecords.h"

namespace Vexlin::Sandbox {
namespace {

using CardField = Json (*)(const Catalogue&, const Card&);

// The member is a template argument, so each field gets a function of its own that fits the plain
// function pointer CardField.
template <auto Member>
Json Plain(const Catalogue&, const Card& card) {
    return ToJson(card.*Member);
}

/// Where a row stands in its table, which is the order that the app shows it in.
template <typename Row>
Json PlaceIn(const Table<Row>& table, const QString& id) {
    // The rows lie in one vector, so subtracting the first row's address gives the position. The
    // first row is touched only after a hit, which proves that the table is not empty. An id
    // without a row, such as the empty designation of a team card, gives null.
    const Row* row = table.Find(id);
    return row ? Json(row - &table[0]) : Json();
}

/// The fields that filters and sorts can name and that are the same for every owner.
const std::map<std::string_view, CardField> CardFields{
    {"id", Plain<&Card::id>},
    {"mongo_id", Plain<&Card::id>},
    {"not_in", Plain<&Card::id>},
    {"internal_name", Plain<&Card::internalName>},
    {"primary_name", Plain<&Card::primaryName>},
    {"secondary_name", Plain<&Card::secondaryName>},
    {"year", Plain<&Card::year>},
    {"checklist_num", Plain<&Card::checklistNumber>},
    {"parallel_id", Plain<&Card::parallelId>},
    {"affiliation_id", Plain<&Card::teamId>},
    {"designation_id", Plain<&Card::designationId>},
    {"set_id", Plain<&Card::setId>},
    {"wave_id", Plain<&Card::waveId>},
    {"variant_id", Plain<&Card::variantId>},
    {"availability", Plain<&Card::availability>},
    {"visible_count", Plain<&Card::printedCount>},
    {"boost", Plain<&Card::boost>},
    {"is_scoring", Plain<&Card::isScoring>},
    {"is_award", Plain<&Card::isAward>},
    {"untradable", Plain<&Card::isAward>},
    {"upgradable", [](const Catalogue&, const Card& card) { return Json(card.upgrade.has_value()); }},
    {"is_final",
     [](const Catalogue&, const Card& card) { return Json(card.upgrade && card.upgrade->isFinal); }},
    {"level",
     [](const Catalogue&, const Card& card) { return card.upgrade ? Json(card.upgrade->level) : Json(); }},
    {"base_subject_id", Plain<&Card::playerId>},
    {"tags", [](const Catalogue&,
                const Card& card) { return ToJson(QStringList{card.setId, card.waveId, card.variantId}); }},
    {"league_id",
     [](const Catalogue& all, const Card& card) { return ToJson(all.teams.At(card.teamId).leagueId); }},
    {"league", [](const Catalogue& all,
                  const Card& card) { return PlaceIn(all.leagues, all.teams.At(card.teamId).leagueId); }},
    {"affiliation",
     [](const Catalogue& all, const Card& card) { return ToJson(all.teams.At(card.teamId).Name()); }},
    {"parallel",
     [](const Catalogue& all, const Card& card) { return PlaceIn(all.parallels, card.parallelId); }},
    {"designation",
     [](const Catalogue& all, const Card& card) { return PlaceIn(all.designations, card.designationId); }},
};

// Modes that come down to one mark. IsInMode handles the others, which depend on the number of
// copies.
const QHash<QString, Mark> MarkedModes{
    {"locked", Mark::Locked},       {"favorites", Mark::Favorite}, {"wishlist", Mark::Wishlist},
    {"tradelist", Mark::Tradelist}, {"flagged", Mark::Flagged},
};

} // namespace

BinderSearch::BinderSearch(const Call& call, const Object& request)
    : call(call), catalogue(call.Catalogue()), query(request), ownerId(TextAt(request, "profile_id")) {
    // Without a "profile_id" the search is about the caller. Otherwise the id is read back from
    // the stored profile.
    ownerId = ownerId.isEmpty() ? call.profileId : TextAt(call.Store("profiles").At(ownerId), "id");
    callers = Holdings(call, call.profileId).All();
    // The partner's holdings are loaded before "they_need" can turn ownerId back to the caller. If
    // A names B with that filter, partners stays with B while owners becomes A's holdings.
    partners = ownerId == call.profileId ? callers : Holdings(call, ownerId).All();

    // With this filter the request names the partner, and the cards searched are the caller's.
    if (query.filter.contains("they_need")) {
        ownerId = call.profileId;
    }
    owners = ownerId == call.profileId ? callers : partners;
    // The outer name is a field, which CardFields maps to the card's id, and the inner one is the
    // operator for the query. So ["card-3"] becomes {"not_in": ["card-3"]}, and the exclusion can
    // stand beside an "id" filter.
    if (Json* excluded = query.filter.if_contains("not_in")) {
        *excluded = Record({{"not_in", *excluded}});
    }

    const QString mode = TextAt(request, "mode");
    // This check uses the owner as settled above, so it has to come after the "they_need" step.
    if (mode == "flagged") {
        call.RequireSelf(ownerId);
    }
    const QStringList words = TextAt(request, "search").split(' ', Qt::SkipEmptyParts);
    // TakeCombination and Candidates both remove entries from the filter, so they have to run
    // before the first call of Matches.
    const std::vector<QStringList> combination = TakeCombination();
    cards = Candidates();
    std::erase_if(cards, [&](const Card* card) {
        return !IsInMode(*card, mode) || !HasWords(*card, words) || !HasCombination(*card, combination);
    });
}

Page BinderSearch::Find() const {
    // The total is the number of all matches, while only the cards on the page are described.
    const std::vector<std::size_t> matches = Matches();
    const auto describe = [&](std::size_t row) {
        return query.Select(DescribeCard(call, *cards[row], ownerId));
    };
    return {ListOf(query.PageOf(matches), describe), static_cast<int>(matches.size())};
}

QStringList BinderSearch::ValuesOf(std::string_view field) const {
    QStringList values;
    for (const std::size_t row : Matches()) {
        const Json value = FieldOf(row, field);
        // Values that are not strings are listed as their JSON text, so the year 2021 becomes
        // "2021".
        values.append(value.is_string() ? ToText(value.get_string()) : QString(Serialize(value)));
    }
    // The first of several equal values stays, which keeps the order of the sorted matches. Empty
    // texts are dropped, so they do not show up as a value.
    values.removeDuplicates();
    values.removeAll(QString());
    return values;
}

/// "layer_combination" {"has_combination": [[ids of one level], ...]} asks for a card that wears one layer of
/// every list; it is taken out of the filter, which compares plain values only.
std::vector<QStringList> BinderSearch::TakeCombination() {
    std::vector<QStringList> lists;
    const Json& wanted = ValueAt(query.filter, "layer_combination");
    if (wanted.is_null()) {
        return lists;
    }
    if (!wanted.is_object()) {
        throw ApiError::Invalid("\"layer_combination\" takes an object");
    }
    for (const Json& level : ArrayAt(wanted.get_object(), "has_combination")) {
        if (!level.is_array()) {
            throw ApiError::Invalid("\"has_combination\" takes a list of lists");
        }
        QStringList ids;
        // Entries that are not strings are skipped. A list left without ids can match no card,
        // because no layer is found in it.
        for (const Json& id : level.get_array()) {
            if (id.is_string()) {
                ids.append(ToText(id.get_string()));
            }
        }
        lists.push_back(ids);
    }
    // The erasing comes last because wanted refers to a value inside the filter.
    query.filter.erase("layer_combination");
    return lists;
}

bool BinderSearch::HasCombination(const Card& card, const std::vector<QStringList>& lists) {
    // Without lists the filter does not apply, and cards without an upgrade pass too.
    if (lists.empty()) {
        return true;
    }
    if (!card.upgrade) {
        return false;
    }
    // One layer from each list is enough, but no list may be missed: [["a", "b"], ["c"]] takes a
    // card with layers a and c, but not one with a and b.
    return std::ranges::all_of(lists, [&](const QStringList& ids) {
        return std::ranges::any_of(card.upgrade->layers, [&](const CardLayer& layer) {
            return ids.contains(layer.layerDefinitionId);
        });
    });
}

/// A list of ids is looked up instead of compared with every card, and gives the cards their first order.
std::vector<const Card*> BinderSearch::Candidates() {
    std::vector<const Card*> candidates;
    const Json& wanted = ValueAt(query.filter, "id");
    // An "id" of another kind, such as an object with an operator, stays in the filter for the
    // query to handle.
    if (!wanted.is_array() && !wanted.is_string()) {
        for (const Card& card : catalogue.cards) {
            candidates.push_back(&card);
        }
        return candidates;
    }
    QStringList ids = TextsAt(query.filter, "id");
    // A repeated id would otherwise put the same card into the results twice.
    ids.removeDuplicates();
    query.filter.erase("id");
    for (const QString& id : ids) {
        // Ids that the catalogue does not know are skipped without an error.
        if (const Card* card = catalogue.cards.Find(id)) {
            candidates.push_back(card);
        }
    }
    return candidates;
}

bool BinderSearch::IsInMode(const Card& card, const QString& mode) const {
    if (mode.isEmpty() || mode == "all") {
        return true;
    }
    // A card without an entry yields a default holding, so no separate test for its presence is
    // needed.
    const Holding holding = owners.value(card.id);
    if (mode == "mine") {
        return holding.count > 0;
    }
    if (mode == "unlocked" || mode == "upgradeables") {
        return holding.count > 0 && !holding.Has(Mark::Locked) && (mode == "unlocked" || card.upgrade);
    }
    if (!MarkedModes.contains(mode)) {
        throw ApiError::Invalid(QString("There is no mode \"%1\"").arg(mode));
    }
    // A mark counts here whatever the number of copies, so a wishlist can show cards that the
    // owner does not hold.
    return holding.Has(MarkedModes[mode]);
}

bool BinderSearch::HasWords(const Card& card, const QStringList& words) const {
    if (words.isEmpty()) {
        return true;
    }
    // Each word may match in a different field, in part and in either case. The words contain no
    // spaces, so none can match across the gap between two joined fields.
    const QString text = (SearchFields(catalogue, card) << card.identifier).join(' ');
    return std::ranges::all_of(words,
                               [&](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
}

std::vector<std::size_t> BinderSearch::Matches() const {
    // The query sees only row numbers and fetches values through FieldOf, so it needs to know
    // nothing about cards or holdings.
    return query.Matches(cards.size(), std::bind_front(&BinderSearch::FieldOf, this));
}

Json BinderSearch::FieldOf(std::size_t row, std::string_view field) const {
    const Card& card = *cards[row];
    if (const auto common = CardFields.find(field); common != CardFields.end()) {
        return common->second(catalogue, card);
    }
    if (field == "ordered_ids") {
        // The rows keep the order in which the ids were requested, so sorting by this field
        // restores it.
        return row;
    }
    if (field == "duplicates") {
        return owners.value(card.id).count;
    }
    if (field == "acquired") {
        return owners.value(card.id).acquiredAtMs;
    }
    // "need" asks about the caller even when the cards searched are another profile's.
    if (field == "need") {
        return callers.value(card.id).count == 0;
    }
    if (field == "they_need") {
        return partners.value(card.id).count == 0;
    }
    throw ApiError::Invalid(QString("Cards have no field \"%1\"").arg(ToText(field)));
}

} // namespace Vexlin::Sandbox
