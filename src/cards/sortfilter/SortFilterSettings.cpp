/*
 * Keeps the sort and filter preferences in a nested map, screen key to mode to preference, and
 * mirrors it to one preferences text. Reading and saving both go through
 * GetSortFilterDictionaries, which parses that text when first needed.
 */
#include "cards/sortfilter/SortFilterSettings.h"

#include "core/logging/VELog.h"
#include "core/prefs/AppSettings.h"
#include "engine/records/Json.h"

namespace Vexlin::SortFilter {

SortFilterSettings::ScreenMap& SortFilterSettings::GetSortFilterDictionaries() {
    if (sortFilterDictionaries) {
        return *sortFilterDictionaries;
    }
    const QString saved = AppSettings::collectibleSortFilterSettings.Value();
    // Made before parsing, so an empty text or a parse that throws leaves an empty map, and later
    // calls return it without parsing again.
    sortFilterDictionaries.emplace();
    if (saved.isEmpty()) {
        return *sortFilterDictionaries;
    }
    try {
        sortFilterDictionaries = FromJson<ScreenMap>(saved);
    } catch (const std::exception& error) {
        VELog::LogError(QString("Saved sort filter settings are unreadable, starting anew: ") + error.what());
    }
    return *sortFilterDictionaries;
}

std::optional<CategoricalSortFilterDataPreference>
SortFilterSettings::GetSortFilterData(const QString& screenType, const QString& mode, bool mine) {
    const ModeMap* modes = GetSortFilterDictionaries().Find(ScreenKey(screenType, mine));
    const CategoricalSortFilterDataPreference* preference = modes ? modes->Find(mode) : nullptr;
    return preference ? std::optional(*preference) : std::nullopt;
}

void SortFilterSettings::SaveSortFilterData(const QString& screenType, const QString& mode, bool mine,
                                            const CategoricalSortFilterDataPreference& updatedPreference) {
    ScreenMap& screens = GetSortFilterDictionaries();
    const QString screenKey = ScreenKey(screenType, mine);
    // This is a local copy, so it must be set back below; starting from the stored modes keeps the
    // screen's other modes.
    ModeMap modes = screens.Get(screenKey);
    modes.Set(mode, updatedPreference);
    screens.Set(screenKey, std::move(modes));
    // An empty std::function throws when called, hence the test. A preference without a category
    // passes a null string.
    if (SetLayerFilter) {
        SetLayerFilter(updatedPreference.categoryFilterKey.value_or(QString()));
    }
    AppSettings::collectibleSortFilterSettings.SetValue(ToJson(screens));
}

// The postfix follows without a separator: "Deck" becomes "Deckmine" or "Decknot mine". These keys
// are saved, so changing the format orphans stored choices.
QString SortFilterSettings::ScreenKey(const QString& screenType, bool mine) {
    return screenType + (mine ? LookingAtMyCollectionPostfix : LookingAtOtherUserCollectionPostfix);
}

} // namespace Vexlin::SortFilter
