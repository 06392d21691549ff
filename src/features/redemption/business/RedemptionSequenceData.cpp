/*
 * Answers the fields of the celebration's steps: a property key goes in, a value comes out, and a
 * key or record without data gives a null value in most steps. The summary step differs in that
 * its content may arrive late: `SetProgressTracker` stores the load, `AwaitLoading` waits for it,
 * and `HasData` is meaningful after that. The creation record gathers the steps' lists by kind,
 * using the numeric value of the kind as the slot.
 */
#include "features/redemption/business/RedemptionSequenceData.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/URLs.h"
#include "engine/tasks/Tasks.h"

#include <algorithm>

namespace Vexlin::Redemption {

using Collectibles::CollectibleModelPtr;

Value CurrencyRedemptionSequenceData::GetPropertyFieldValue(Property key) const {
    switch (key) {
    case Property::Amount:
        return amount;
    case Property::Image:
        return imageUrl;
    }
    return {};
}

// The base is initialized before the members, so it gets a copy of `containerKey`; moving it there
// would leave `ContainerKey` empty. The empty override key means that no themed variant is
// preferred.
ContainerRedemptionSequenceData::ContainerRedemptionSequenceData(QList<CollectibleModelPtr> collectibles,
                                                                 QString containerKey, QString textureKey,
                                                                 QString materialKey)
    : RedemptionCelebrationStepData(containerKey, QString()), Collectibles(std::move(collectibles)),
      ContainerKey(std::move(containerKey)), TextureKey(std::move(textureKey)),
      MaterialKey(std::move(materialKey)) {}

ContainerRedemptionSequenceData::ContainerRedemptionSequenceData(CollectibleModelPtr collectible,
                                                                 QString containerKey, QString textureKey,
                                                                 QString materialKey)
    : ContainerRedemptionSequenceData(QList<CollectibleModelPtr>{std::move(collectible)},
                                      std::move(containerKey), std::move(textureKey),
                                      std::move(materialKey)) {}

Value ContainerRedemptionSequenceData::GetPropertyFieldValue(Property key) const {
    switch (key) {
    case Property::TextureKey:
        // Without a texture key the field gets null instead of an address built from an empty key.
        return TextureKey.isEmpty() ? Value() : Value(URLs::GetOpeningCelebrationImageUrl(TextureKey));
    case Property::MaterialKey:
        return MaterialKey;
    case Property::Collectibles:
        return Value(Collectibles);
    case Property::Collectibles_Count:
        return static_cast<int>(Collectibles.size());
    }
    return {};
}

QString ContainerRedemptionSequenceData::ToString() const {
    QStringList cards;
    for (const CollectibleModelPtr& card : Collectibles) {
        cards.append(card ? card->ToString() : QStringLiteral("null"));
    }
    // The four-argument `arg` substitutes in a single pass, so a "%1" inside a card's text stays
    // as it is.
    return QString("\nContainer: %1\n- Texture: %2\n- Material: %3\n- Cards: %4\n")
        .arg(ContainerKey, TextureKey, MaterialKey, cards.join(", "));
}

Value AvatarRedemptionSequenceData::GetPropertyFieldValue(Customization::AvatarProperty key) const {
    return avatar ? avatar->GetPropertyFieldValue(key) : Value();
}

UserTitleList UserTitleGroupRedemptionSequenceData::GetCombinedTitles() const {
    // Starts from a copy of the first slot, whose own duplicates therefore stay. Later titles are
    // compared with the growing list, so [A, B] and [B, C, C] give [A, B, C].
    UserTitleList combined = userTitles1;
    for (const Customization::UserTitleDefinitionPtr& title : userTitles2) {
        const bool listed =
            std::ranges::any_of(combined, [&](const Customization::UserTitleDefinitionPtr& other) {
                // Compares the titles themselves, not their pointers. A null matches nothing, so
                // null entries of the second slot are all appended.
                return title && other && *title == *other;
            });
        if (!listed) {
            combined.append(title);
        }
    }
    return combined;
}

Value UserTitleGroupRedemptionSequenceData::GetPropertyFieldValue(Property key) const {
    switch (key) {
    case Property::Titles1:
        return Value::Box(userTitles1);
    case Property::Titles2:
        return Value::Box(userTitles2);
    case Property::All:
        // Leaves the switch for the combined list below, which also answers a key outside the
        // enum.
        break;
    }
    return Value::Box(GetCombinedTitles());
}

Value TrophyRedemptionSequenceData::GetPropertyFieldValue(Trophies::TrophyModelProperty key) const {
    return trophy ? trophy->GetPropertyFieldValue(key) : Value();
}

// The tracker must not be null, as the load calls it unchecked. The stored task is what
// `AwaitLoading` later waits on.
void SummaryRedemptionSequenceData::SetProgressTracker(std::shared_ptr<Sets::SetProgressTracker> tracker) {
    trackerLoad = ProcessTrackerAsync(std::move(tracker));
}

Task<bool>
SummaryRedemptionSequenceData::ProcessTrackerAsync(std::shared_ptr<Sets::SetProgressTracker> tracker) {
    QList<VariantProgressList> stores;
    for (const Sets::SetProgressDataStore& store : co_await tracker->GetExecuteTask()) {
        stores.append(store.VariantData);
    }
    ProcessData(stores);
    co_return true;
}

void SummaryRedemptionSequenceData::ProcessData(const QList<VariantProgressList>& stores) {
    VariantProgressList grown;
    for (const VariantProgressList& store : stores) {
        for (const std::shared_ptr<const Sets::VariantProgressModel>& variant : store) {
            // Growth decides, not completeness: 3 to 5 owned is kept, while 5 to 5 is skipped even
            // for a complete variant, so a set finished earlier is not reported again.
            if (!variant || variant->PreviousOwnedCount() >= variant->CurrentOwnedCount()) {
                continue;
            }
            grown.append(variant);
            if (variant->IsComplete()) {
                AnalyticsManager::TrackEventMetadata(
                    "store.purchase.completed_set",
                    {{"set_id", variant->SetId()}, {"set_name", variant->SetName()}});
                AnalyticsManager::TrackEvent("store.purchase.completed_set");
            }
        }
    }
    // Replaces the earlier result instead of adding to it. A second call with the same stores
    // leaves the same list but reports the completed variants again.
    progressModels = grown;
}

Task<bool> SummaryRedemptionSequenceData::AwaitLoading() {
    // No tracker was set, so there is nothing to wait for: the progress was handed over directly
    // or is absent.
    if (!trackerLoad) {
        co_return true;
    }
    co_return co_await *trackerLoad;
}

// One list answers whatever the key; with a tracker it stays empty until the load has finished.
Value SummaryRedemptionSequenceData::GetPropertyFieldValue(Property /*key*/) const {
    return Value(progressModels);
}

Value UpgradeRedemptionSequenceData::GetPropertyFieldValue(Property key) const {
    switch (key) {
    case Property::Upgradables:
        return Value(Upgradables);
    case Property::Upgradables_Count:
        return static_cast<int>(Upgradables.size());
    case Property::Upgradables_HasStreak:
        // An empty list gives false, and null cards are passed over, though `Upgradables_Count`
        // includes them.
        return std::ranges::any_of(
            Upgradables, [](const CollectibleModelPtr& card) { return card && card->IsUpgradeStreak(); });
    case Property::Upgradables_HasHighValue:
        return std::ranges::any_of(
            Upgradables, [](const CollectibleModelPtr& card) { return card && card->IsHighValueUpgrade(); });
    case Property::Set_Name:
        return setName;
    case Property::Set_Image:
        return setImage;
    }
    return {};
}

bool RedemptionCelebrationCreateData::HasData() const {
    // Looks at the lists as they are now: they are shared with the templates, so a kind whose
    // records were all thinned out no longer counts.
    return std::ranges::any_of(generators,
                               [](const GeneratorDataPtr& records) { return records && records->HasData(); });
}

Value RedemptionCelebrationCreateData::GetPropertyFieldValue(RedemptionCelebrationType kind) const {
    // The theme is kept outside the array, so it is answered before the slot lookup.
    if (kind == RedemptionCelebrationType::Theme) {
        return ThemeData ? Value(ThemeData) : Value();
    }
    const GeneratorDataPtr records = GeneratorData(kind);
    return records ? Value(records) : Value();
}

GeneratorDataPtr RedemptionCelebrationCreateData::GeneratorData(RedemptionCelebrationType kind) const {
    const auto index = static_cast<std::size_t>(kind);
    // The cast turns a negative kind into a huge index, so one comparison covers both ends. With
    // nine slots `Upgrade` (8) is the last that fits; a further kind needs a larger array, or its
    // records are dropped by `SetGeneratorData`.
    if (kind == RedemptionCelebrationType::Theme || index >= generators.size()) {
        return nullptr;
    }
    return generators.at(index);
}

void RedemptionCelebrationCreateData::SetGeneratorData(RedemptionCelebrationType kind,
                                                       RedemptionStepDataList records,
                                                       Ref<Vexlin::LayeredScene> scene) {
    const auto index = static_cast<std::size_t>(kind);
    if (kind == RedemptionCelebrationType::Theme || index >= generators.size()) {
        return;
    }
    // Replaces the kind's earlier record, while holders of the old pointer keep the old list. An
    // empty list still creates a record, whose `HasData` is false.
    generators.at(index) =
        std::make_shared<RedemptionTemplateGeneratorPropertyFieldData>(std::move(records), std::move(scene));
}

} // namespace Vexlin::Redemption
