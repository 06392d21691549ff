/*
 * Checks how a sort and filter choice is kept for each variant in the app settings and turned back
 * into a working state. One test saves choices under variant ids and loads them as a sort name and
 * a list of filter names; the order of its calls matters, since it decides which entry is dropped.
 * The other loads binder settings into the collectible manager and sends a state from StateFor
 * through a save, a load and a second StateFor.
 */
#include "cards/collectibles/CollectibleManager.h"
#include "cards/sortfilter/SortFilterHelper.h"
#include "core/prefs/AppSettings.h"
#include "engine/records/Json.h"
#include "features/sets/presentation/detail/FilteredSetCollectiblesList.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using Sets::FilteredSetCollectiblesList;
using SetCollectiblesChoice = EngineTest;

/// A choice whose sort is named `sort`, with the filter options `filters` on.
std::shared_ptr<SortFilter::SortFilterData> Choice(const QString& sort, const QStringList& filters) {
    // Filter numbers follow the list position: {"Gold", "Ruby"} becomes filter 0 and filter 1,
    // both switched on, next to sort 0. An empty list leaves just the sort.
    auto data = std::make_shared<SortFilter::SortFilterData>();
    data->AddSort(0, sort, true);
    for (int index = 0; index < filters.size(); ++index) {
        data->AddFilter(0, index, filters[index], true);
    }
    return data;
}

TEST_F(SetCollectiblesChoice, EachVariantKeepsItsOwnChoiceAndTheOldestGoesFirst) {
    AppSettings::SetsCollectiblesSortFilterVersion.SetValue(0);
    EXPECT_EQ(FilteredSetCollectiblesList::LoadSortFilterDataForSet("v-1"),
              std::pair(QString("Common/Default"), QStringList()));

    FilteredSetCollectiblesList::SaveSortFilterDataForSet("v-1", *Choice("Newest", {"Gold", "Ruby"}));
    EXPECT_EQ(AppSettings::SetsCollectiblesSortFilterVersion.Value(), 2)
        << "the first save writes the version";
    // Zeroed again so that a second write would show: v-1 is already stored, and the v-2 save must
    // leave the 0 alone. The loads below still find v-1 with the version at 0.
    AppSettings::SetsCollectiblesSortFilterVersion.SetValue(0);
    FilteredSetCollectiblesList::SaveSortFilterDataForSet("v-2", *Choice("Common/Default", {}));
    EXPECT_EQ(AppSettings::SetsCollectiblesSortFilterVersion.Value(), 0) << "and later ones do not";
    // An empty id gives nothing back: the load below returns the default, not "Name".
    FilteredSetCollectiblesList::SaveSortFilterDataForSet("", *Choice("Name", {}));

    EXPECT_EQ(FilteredSetCollectiblesList::LoadSortFilterDataForSet("v-1"),
              std::pair(QString("Newest"), QStringList{"Gold", "Ruby"}));
    EXPECT_EQ(FilteredSetCollectiblesList::LoadSortFilterDataForSet("v-2"),
              std::pair(QString("Common/Default"), QStringList()))
        << "a default choice is stored without settings";
    EXPECT_EQ(FilteredSetCollectiblesList::LoadSortFilterDataForSet(""),
              std::pair(QString("Common/Default"), QStringList()));

    // v-1 was used last; twenty more push out v-2, the least recently used.
    for (int variant = 3; variant <= 21; ++variant) {
        // Nineteen saves, v-3 to v-21. v-1 was saved once, before them, so it can outlive v-3
        // below only because loading an entry counts as using it.
        FilteredSetCollectiblesList::SaveSortFilterDataForSet(QString("v-%1").arg(variant),
                                                              *Choice("Name", {}));
    }
    EXPECT_EQ(FilteredSetCollectiblesList::LoadSortFilterDataForSet("v-1").first, "Newest");
    FilteredSetCollectiblesList::SaveSortFilterDataForSet("v-22", *Choice("Name", {}));
    EXPECT_EQ(FilteredSetCollectiblesList::LoadSortFilterDataForSet("v-3").first, "Common/Default")
        << "the least recently used is gone";
    EXPECT_EQ(FilteredSetCollectiblesList::LoadSortFilterDataForSet("v-1").first, "Newest");
    // Looks at the stored text itself, because a renamed key would go unnoticed while save and
    // load still agree with each other.
    EXPECT_TRUE(AppSettings::SetCollectiblesSortFilter.Value().contains(R"("s")"));
}

/// The set cards' screen with one category; the second sort's label is a term, so it is shown as other words.
constexpr auto Binder = R"({
  "context": {"parallels": []},
  "binder_settings": {
    "binder_categories": {"PARALLEL": {"LABEL": "Parallel"}},
    "binder_sorts": {
      "CHECKLIST": {"SORT_LABEL": {"EN": "Checklist"}, "SORT_OPTIONS": [{"SORT_KEY": "checklist_num", "OPTION": true}]},
      "EVERY": {"SORT_LABEL": {"EN": "Common/ALL"}, "SORT_OPTIONS": [{"SORT_KEY": "acquired", "OPTION": false}]}
    },
    "binder_filters": {
      "PARALLEL": {"FILTER_KEY": "parallel_id", "FILTER_OPTIONS": [{"OPTION": "gold", "OPTION_LABEL": {"EN": "Gold"}}]}
    },
    "screens": {
      "SET_VARIANTS": {"MODE": "all", "CATEGORIES": [{"CATEGORY": "PARALLEL", "SORTS": ["CHECKLIST", "EVERY"],
                                                     "FILTERS": ["PARALLEL"]}]}
    }
  }
})";

TEST_F(SetCollectiblesChoice, ASortWhoseShownNameDiffersFromItsLabelIsRestored) {
    const SingletonRef<Collectibles::CollectibleManager> manager = Collectibles::CollectibleManager::Create();
    ASSERT_TRUE(manager->InitializeBinderSettings(std::make_shared<const Collectibles::BinderContextData>(
        FromJson<Collectibles::BinderContextData>(QString(Binder)))));
    // StateFor gets the raw label here and the shown name in the later call. Both must select sort
    // 1, the second entry of SORTS.
    const auto chosen = FilteredSetCollectiblesList::StateFor("Common/ALL", {"Gold"});
    ASSERT_EQ(chosen->GetSortKey(), 1);
    // If the two names were equal, the round trip below could not tell which of them was stored.
    ASSERT_NE(chosen->Sorts()[1]->Name, "Common/ALL") << "the sort is stored by the name it is shown with";

    FilteredSetCollectiblesList::SaveSortFilterDataForSet("v-shown", *chosen);
    const auto [sortKey, filterKeys] = FilteredSetCollectiblesList::LoadSortFilterDataForSet("v-shown");
    EXPECT_EQ(sortKey, chosen->Sorts()[1]->Name);
    const auto restored = FilteredSetCollectiblesList::StateFor(sortKey, filterKeys);
    EXPECT_EQ(restored->GetSortKey(), 1);
    EXPECT_EQ(restored->GetFilterKeys(), QList<int>{0});
}

} // namespace
} // namespace Vexlin::Testing
