#include "core/prefs/AppSettings.h"
#include "features/sets/presentation/detail/FilteredSetCollectiblesList.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using Sets::FilteredSetCollectiblesList;
using SetCollectiblesChoice = EngineTest;

/// A choice whose sort is named `sort`, with the filter options `filters` on.
std::shared_ptr<SortFilter::SortFilterData> Choice(const QString& sort, const QStringList& filters) {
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
    AppSettings::SetsCollectiblesSortFilterVersion.SetValue(0);
    FilteredSetCollectiblesList::SaveSortFilterDataForSet("v-2", *Choice("Common/Default", {}));
    EXPECT_EQ(AppSettings::SetsCollectiblesSortFilterVersion.Value(), 0) << "and later ones do not";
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
        FilteredSetCollectiblesList::SaveSortFilterDataForSet(QString("v-%1").arg(variant),
                                                              *Choice("Name", {}));
    }
    EXPECT_EQ(FilteredSetCollectiblesList::LoadSortFilterDataForSet("v-1").first, "Newest");
    FilteredSetCollectiblesList::SaveSortFilterDataForSet("v-22", *Choice("Name", {}));
    EXPECT_EQ(FilteredSetCollectiblesList::LoadSortFilterDataForSet("v-3").first, "Common/Default")
        << "the least recently used is gone";
    EXPECT_EQ(FilteredSetCollectiblesList::LoadSortFilterDataForSet("v-1").first, "Newest");
    EXPECT_TRUE(AppSettings::SetCollectiblesSortFilter.Value().contains(R"("s")"));
}

} // namespace
} // namespace Vexlin::Testing
