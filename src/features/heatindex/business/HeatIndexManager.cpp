/*
 * Fetches heat tiers and leaderboard pages through the heat-index service and turns their records
 * into models. Start-up fetches the tiers and fails when no list comes back. Each successful fetch
 * returns its own tiers and also merges them into one cache by id, which the synchronous lookups
 * read. Failures come back as an absent result, sometimes with an empty text, so callers of the
 * tier fetch must test the result and not the text. Leaderboard pages are not cached.
 */
#include "features/heatindex/business/HeatIndexManager.h"

#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/logging/VELog.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"

namespace Vexlin::HeatIndex {
namespace {

constexpr float PercentPerUnit = 100;

/// A tier record with its colour parsed once.
class ContestHeatIndexTierModel : public IHeatIndexTierInfo {
public:
    // A colour text that cannot be parsed becomes the clear colour.
    explicit ContestHeatIndexTierModel(ContestHeatIndexTierDTO tier)
        : dto(std::move(tier)), color(Color::TryParse(ColorHex()).value_or(Color::Clear())) {}

    QString Id() const override { return dto.id; }
    QString App() const override { return dto.app; }
    QString DisplayName() const override { return dto.display_name; }
    float LowerBounds() const override { return dto.lower_bound; }
    float UpperBounds() const override { return dto.upper_bound; }
    float HeatMultiplier() const override { return dto.heat_multiplier; }
    QString BonusPercentage() const override {
        // Rounding comes before the cast because the cast cuts fractions off. A multiplier of 1.15
        // is stored as slightly less, which gives about 14.999998 here; rounded it reads "+15%",
        // while the cast alone would make it 14.
        const float bonus = (dto.heat_multiplier - 1.0F) * PercentPerUnit;
        return Format("+{0}%", static_cast<int>(Round(bonus, 0, MidpointRounding::ToEven)));
    }
    // Small values are padded to six digits: 255 is "ff" in hex and becomes "#0000ff".
    QString ColorHex() const override { return "#" + QString::number(dto.color, 16).rightJustified(6, '0'); }
    Vexlin::Color GetColor() const override { return color; }
    QString Icon() const override { return dto.icon; }
    int SortOrder() const override { return dto.sort_order; }
    bool IsActive() const override { return dto.is_active; }

private:
    // Must stay declared before the colour: members are initialised in this order, and the colour
    // is parsed from the text that this record gives.
    ContestHeatIndexTierDTO dto;
    Vexlin::Color color;
};

} // namespace

std::optional<bool> HeatIndexManager::Enabled() const {
    // The answer always holds a value, so any state other than On reads as false, not as unknown.
    return FeatureStateSettings::GetFeatureState("HeatIndex") == FeatureState::On;
}

Task<bool> HeatIndexManager::StartupAsync() {
    const auto [tiers, error] = co_await GetHeatIndexTiersAsync(0, 0);
    // An empty list still counts as success; only an absent one fails start-up.
    if (!tiers) {
        VELog::LogError("No Heat Index Tiers data found");
        co_return false;
    }
    co_return true;
}

Task<std::pair<std::optional<HeatTiers>, QString>>
HeatIndexManager::GetHeatIndexTiersAsync(int /*page*/, int /*pageCount*/, CancellationToken token) {
    // When the feature is off, no request is sent and the cache stays as it was.
    if (Enabled() != true) {
        VELog::LogWarning("Heat Index not supported on this app at this time, if this is an error check "
                          "FeatureStateSettings");
        co_return {std::nullopt, QString()};
    }
    const auto [tiers, error] =
        co_await HeatIndexService::Instance()->GetHeatIndexTiersAsync(PagedRequest{}, token);
    if (!error.isEmpty()) {
        co_return {std::nullopt, error};
    }
    // The payload came without its list: no tiers, and no text to explain it.
    if (!tiers) {
        co_return {std::nullopt, QString()};
    }
    HeatTiers fresh;
    for (const ContestHeatIndexTierDTO& tier : *tiers) {
        fresh.Set(tier.id, std::make_shared<const ContestHeatIndexTierModel>(tier));
    }
    if (!tierLookup) {
        // The first successful fetch creates the cache even when it brought no tiers; from then on
        // GetAllHeatTier gives an empty list instead of none.
        tierLookup = fresh;
    } else {
        // Nothing is removed here: a cached tier that this answer leaves out stays, so the cache
        // can hold more tiers than the map returned below.
        for (const auto& [id, tier] : fresh) {
            tierLookup->Set(id, tier);
        }
    }
    co_return {fresh, QString()};
}

Task<HeatIndexManager::LeaderboardPage>
HeatIndexManager::GetLeaderboardEntriesAsync(int page, int pageCount, CancellationToken token) {
    // The lower-case bundle string becomes the app filter, and the three constants become the
    // type, subtype and source filters.
    HeatIndexLeaderboardInstanceRequest request(GameConfig::BundleStringLower(), TYPE, SUBTYPE, SOURCE);
    request.Page = page;
    request.PageCount = pageCount;
    const auto [data, error] =
        co_await HeatIndexService::Instance()->GetHeatIndexLeaderboardsAsync(request, token);
    if (!error.isEmpty()) {
        co_return LeaderboardPage{.Error = error};
    }
    if (!data || !data->leaderboard) {
        // An answer without its leaderboard is read as one without a payload.
        co_return LeaderboardPage{.Error = "Heat Index Leaderboard request returned null data!"};
    }
    LeaderboardPage result{.TotalCount = data->leaderboard->total_count};
    // Entries stay absent when the answer has no list and become an empty list when its list is
    // empty, so a caller can tell the two apart. The total count is set either way.
    if (data->leaderboard->entries) {
        result.Entries.emplace();
        for (const ContestHeatIndexLeaderboarEntryDTO& entry : *data->leaderboard->entries) {
            result.Entries->append(ContestHeatIndexLeaderboardEntryModel(entry));
        }
    }
    co_return result;
}

std::pair<HeatTierPtr, QString> HeatIndexManager::GetCachedHeatTier(const QString& id) const {
    // The cache is tested before Find, which needs one to search. A missing cache, an empty id and
    // an unknown id all end in the same text below.
    if (const auto* tier = tierLookup && !id.isEmpty() ? tierLookup->Find(id) : nullptr) {
        return {*tier, QString()};
    }
    return {nullptr, "No Heat Index Tier found with ID " + id};
}

std::optional<QList<HeatTierPtr>> HeatIndexManager::GetAllHeatTier() const {
    if (!tierLookup) {
        return std::nullopt;
    }
    return tierLookup->Values();
}

} // namespace Vexlin::HeatIndex
