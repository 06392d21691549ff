#include "sandbox/rewards/Rewards.h"

#include "sandbox/collectibles/CardRecords.h"
#include "sandbox/frame/Api.h"
#include "sandbox/progressions/Progressions.h"
#include "sandbox/users/Profiles.h"

namespace Vexlin::Sandbox {
namespace {

constexpr const char* Currencies[] = {"xp", "vip", "gems", "coins", "tickets"};
constexpr int MostItemsOfAKind = 1000;
/// When the trophy case opened; unearned trophies show it.
constexpr auto TrophiesIntroduced = "2026-06-01T00:00:00Z";

int AmountAt(const Object& amounts, std::string_view key, int most = std::numeric_limits<int>::max()) {
    const int amount = IntAt(amounts, key);
    if (amount < 0 || amount > most) {
        throw ApiError::Invalid(QString("A reward cannot hold %1 of \"%2\"").arg(amount).arg(ToText(key)));
    }
    return amount;
}

/// A balance after a change; it stops at the largest number that the app can read.
int Changed(int balance, int change) {
    const qint64 sum = qint64(balance) + change;
    if (sum < 0) {
        throw ApiError(ErrorCode::NotEnoughCurrency, "The balance is too low");
    }
    return static_cast<int>(std::min<qint64>(sum, std::numeric_limits<int>::max()));
}

void AddTexts(Object& record, std::string_view key, const QStringList& added,
              const QStringList& removed = {}) {
    QStringList texts = TextsAt(record, key) + added;
    texts.removeDuplicates();
    texts.removeIf([&](const QString& text) { return removed.contains(text); });
    record[key] = ToJson(texts);
}

void GrantCurrenciesAndTags(Call& call, const QString& profileId, const Object& bundle, Object& redemption) {
    Object profile = Profiles(call).At(profileId);
    for (const char* currency : Currencies) {
        const int amount = AmountAt(bundle, currency);
        profile[currency] = Changed(IntAt(profile, currency), amount);
        redemption[currency] = amount;
    }
    const QStringList added = TextsAt(bundle, "profile_tags_added");
    const QStringList removed = TextsAt(bundle, "profile_tags_removed");
    AddTexts(profile, "tags", added, removed);
    Update(redemption, {{"profile_tags_added", added}, {"profile_tags_removed", removed}});
    Profiles(call).Put(std::move(profile));
}

Array GrantCards(Call& call, const QString& profileId, const Object& counts) {
    Array instances;
    for (const auto& entry : counts) {
        const Card& card = RequireCard(call, ToText(entry.key()));
        const int copies = AmountAt(counts, entry.key(), MostItemsOfAKind);
        Holdings(call, profileId).Add(card.id, copies);
        instances.insert(instances.end(), copies,
                         Record({{"collectible_definition_id", card.id},
                                 {"collectible_definition", DescribeCard(call, card, profileId)}}));
    }
    return instances;
}

void GrantPacks(Call& call, const QString& profileId, const Object& counts, Object& redemption) {
    Object instanceIds;
    Object definitions;
    for (const auto& entry : counts) {
        const QString packId = ToText(entry.key());
        if (const std::optional<Object> definition = call.EditionStore("pack_definitions").Find(packId)) {
            definitions[entry.key()] = *definition;
        } else if (!call.Catalogue().packs.Find(packId)) {
            throw ApiError::NotFound(QString("There is no pack \"%1\"").arg(packId));
        }
        for (int left = AmountAt(counts, entry.key(), MostItemsOfAKind); left > 0; --left) {
            const Object instance = call.Store("pack_instances")
                                        .Put(Record({{"profile_id", profileId},
                                                     {"owner_id", profileId},
                                                     {"owner_type", "profile"},
                                                     {"pack_id", packId},
                                                     {"pack_definition_id", packId},
                                                     {"opened", false}}));
            instanceIds[instance.at("id").as_string()] = ToJson(packId);
        }
    }
    Update(redemption, {{"pack_instance_ids", instanceIds}, {"pack_definitions", definitions}});
}

Array GrantTrophies(Call& call, const QString& profileId, const QStringList& definitionIds) {
    Collection instances = call.Store("trophy_instances");
    Array earned;
    for (const QString& definitionId : definitionIds) {
        const Object definition = call.Store("trophy_definitions").At(definitionId);
        const QString id = profileId + '/' + definitionId;
        if (!instances.Find(id)) {
            earned.push_back(instances.Put(Record({{"id", id},
                                                   {"profile_id", profileId},
                                                   {"trophy_definition_id", definitionId},
                                                   {"trophy_definition", definition},
                                                   {"created_at", call.Now().toString(Qt::ISODate)}})));
        }
    }
    return earned;
}

Object Unlock(Call& call, const QString& profileId, const Object& idsByType) {
    Object customization = Profiles(call).CustomizationOf(profileId);
    for (const auto& entry : idsByType) {
        AddTexts(customization, std::string(entry.key()) + "_unlocked", TextsAt(idsByType, entry.key()));
    }
    return call.Store("customization_instances").Put(std::move(customization));
}

/// A redemption has room for the tokens of one set only, and shows them as the amount won.
Json GrantSetTokens(Call& call, const QString& profileId, const Object& amounts) {
    Json reported;
    for (const auto& entry : amounts) {
        const int amount = AmountAt(amounts, entry.key());
        AddSetTokens(call, profileId, ToText(entry.key()), amount);
        reported = Record({{"collection_id", entry.key()}, {"currency_bank", amount}});
    }
    return reported;
}

void SeedTrophies(Call& call) {
    for (const Trophy& trophy : call.Catalogue().trophies) {
        call.Store("trophy_definitions")
            .Put(Record({{"id", trophy.id},
                         {"display_name", trophy.name},
                         {"internal_name", trophy.name},
                         {"image", trophy.id},
                         {"created_at", TrophiesIntroduced}}));
    }
}

const Service rewards([](Api& api) { api.Seed("trophy_definitions", SeedTrophies, SeedStage::Definitions); });

} // namespace

Object Grant(Call& call, const QString& profileId, const Object& bundle) {
    Object redemption;
    GrantCurrenciesAndTags(call, profileId, bundle, redemption);
    AccrueProgressions(call, profileId, IntAt(redemption, "xp"), IntAt(redemption, "vip"));
    GrantPacks(call, profileId, ObjectAt(bundle, "packs"), redemption);
    Update(redemption,
           {
               {"collectible_instances", GrantCards(call, profileId, ObjectAt(bundle, "collectibles"))},
               {"trophy_instances", GrantTrophies(call, profileId, TextsAt(bundle, "trophies"))},
               {"set_tokens", GrantSetTokens(call, profileId, ObjectAt(bundle, "set_tokens"))},
               {"customization_unlocks", ObjectAt(bundle, "customization_unlocks")},
               {"customization_instance", Unlock(call, profileId, ObjectAt(bundle, "customization_unlocks"))},
           });
    redemption["user_profile"] = Profiles(call).Describe(profileId);
    return redemption;
}

void Spend(Call& call, std::string_view currency, int amount) {
    if (amount < 0) {
        throw ApiError::Invalid("A price cannot be negative");
    }
    const int balance = IntAt(Profiles(call).At(call.profileId), currency);
    Profiles(call).Change(call.profileId, {{currency, Changed(balance, -amount)}});
}

int SetTokensOf(const Call& call, const QString& profileId, const QString& setId) {
    return IntAt(call.Store("set_tokens").Find(profileId + '/' + setId).value_or(Object()), "currency_bank");
}

void AddSetTokens(Call& call, const QString& profileId, const QString& setId, int amount) {
    if (!call.Catalogue().sets.Find(setId)) {
        throw ApiError::NotFound(QString("There is no set \"%1\"").arg(setId));
    }
    call.Store("set_tokens")
        .Put(Record({{"id", QString(profileId + '/' + setId)},
                     {"profile_id", profileId},
                     {"collection_id", setId},
                     {"currency_bank", Changed(SetTokensOf(call, profileId, setId), amount)}}));
}

} // namespace Vexlin::Sandbox
