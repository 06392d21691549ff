/*
 * Checks the way from binder settings to a sort and filter model, and from that model back to the
 * form that is sent as JSON. The model refers to sorts, filters and options by their position in
 * the settings of one screen, so it has to be converted back against the same screen to keep its
 * meaning. Further tests cover the saved choices, which live in an app setting as JSON text, and
 * the comparing and cloning of the model for upgradeable cards. The fixture loads the settings
 * before each test body runs.
 */
#include "cards/sortfilter/SortFilterHelper.h"

#include "cards/collectibles/CollectibleManager.h"
#include "cards/sortfilter/SortFilterSettings.h"
#include "cards/sortfilter/UpgradeablesSortFilterData.h"
#include "core/prefs/AppSettings.h"
#include "engine/records/Json.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using namespace SortFilter;
using namespace Collectibles;

/// "ONE" has an unknown sort before a known one; "TWO" has two categories; "BARE" has settings without
/// categories.
constexpr auto Binder = R"({
  "context": {"parallels": []},
  "binder_settings": {
    "binder_categories": {"PARALLEL": {"LABEL": "Parallel"}, "YEAR": {"LABEL": "Year"}},
    "binder_sorts": {
      "NEWEST": {"SORT_LABEL": {"EN": "Newest"}, "SORT_OPTIONS": [{"SORT_KEY": "created", "OPTION": false}]},
      "NAME": {"SORT_LABEL": {"EN": "Name"},
               "SORT_OPTIONS": [{"SORT_KEY": "name", "OPTION": true}, {"SORT_KEY": "id", "OPTION": true}]}
    },
    "binder_filters": {
      "PARALLEL": {"FILTER_KEY": "PARALLEL_ID", "FILTER_OPTIONS": [
        {"OPTION": "gold", "OPTION_LABEL": {"EN": "Gold"}},
        {"OPTION": "ruby", "OPTION_LABEL": {"EN": "Ruby"}},
        {"OPTION": "base", "OPTION_LABEL": {"EN": "Base"}}]},
      "YEAR": {"FILTER_KEY": "year", "FILTER_OPTIONS": [{"OPTION": 2024, "OPTION_LABEL": {"EN": "2024"}}]}
    },
    "screens": {
      "ONE": {"MODE": "mine", "CATEGORIES": [{"CATEGORY": "PARALLEL", "SORTS": ["GONE", "NEWEST"],
                                               "FILTERS": ["GONE", "PARALLEL"]}]},
      "TWO": {"MODE": "all", "CATEGORIES": [
        {"CATEGORY": "PARALLEL", "SORTS": ["NEWEST", "NAME"], "FILTERS": ["PARALLEL"]},
        {"CATEGORY": "YEAR", "SORTS": ["NAME"], "FILTERS": ["YEAR", "PARALLEL"]}]},
      "BARE": {"MODE": "all", "CATEGORIES": []}
    }
  }
})";

class SortFilterForms : public EngineTest {
protected:
    SortFilterForms() {
        // EXPECT is used since a constructor cannot contain the fatal ASSERT macros, which return
        // a value.
        EXPECT_TRUE(manager->InitializeBinderSettings(
            std::make_shared<const BinderContextData>(FromJson<BinderContextData>(QString(Binder)))));
    }

    // Set by its initializer, so the manager exists before the constructor body loads the settings
    // into it.
    SingletonRef<CollectibleManager> manager = CollectibleManager::Create();
};

// "GONE" stands first in both lists of screen "ONE" and has no definition. It is left out but
// still takes up position 0, so "NEWEST" and the "PARALLEL" filter keep key 1. Closing the gap
// would make the keys point at the wrong entries when the model is converted back.
TEST_F(SortFilterForms, AOneCategoryScreenSkipsUnknownKeysWithoutReusingPositions) {
    const auto data =
        SortFilterHelper::GenerateScreenSortFilterData("Newest", QStringList{"Ruby"}, "ONE", "");
    ASSERT_EQ(data->Categories().size(), 1);
    // With a single category the name is "Default", not the label "Parallel" from the settings.
    EXPECT_EQ(data->ActiveCategory()->Name, "Default");
    ASSERT_EQ(data->Sorts().size(), 1);
    EXPECT_EQ(data->GetSortKey(), 1);
    EXPECT_EQ(data->Sorts()[0]->Name, "Newest");
    EXPECT_TRUE(data->Sorts()[0]->Active);
    EXPECT_EQ(data->GetFilterKeys(), QList<int>{1});
    // The sub key is the position of the option within its filter: gold is 0, ruby 1 and base 2.
    EXPECT_EQ(data->GetFilterSubKeys(), QList<int>{1});

    // Key 1 leads back to "NEWEST" and ruby. The filter key comes out in lower case, and a single
    // option is written as a plain value, not as a list of one.
    const ScreenSortFilter form = SortFilterHelper::GenerateScreenSortFilter(*data, "ONE");
    EXPECT_EQ(ToJson(form.sorts), R"([{"created":false}])");
    EXPECT_EQ(ToJson(form.filter), R"({"parallel_id":"ruby"})");
}

TEST_F(SortFilterForms, SeveralOptionsOfOneFilterMergeIntoAList) {
    // The category is asked for by its key "YEAR", while sorts and filters are asked for by their
    // English labels.
    const auto data = SortFilterHelper::GenerateScreenSortFilterData(
        "Name", QStringList{"Base", "Gold", "2024"}, "TWO", "YEAR");
    ASSERT_EQ(data->Categories().size(), 2);
    EXPECT_EQ(data->ActiveCategory()->Name, "Year");
    EXPECT_EQ(data->GetCategoryKey(), 1);
    const ScreenSortFilter form = SortFilterHelper::GenerateScreenSortFilter(*data, "TWO");
    EXPECT_EQ(ToJson(form.sorts), R"([{"name":true},{"id":true}])");
    // The options follow the order of the settings, not that of the request: Base was named before
    // Gold, yet gold comes first. The year stays a number.
    EXPECT_EQ(ToJson(form.filter), R"({"year":2024,"parallel_id":["gold","base"]})");

    // The three spellings meet under one lower-case key. The first value is stored alone, the
    // second turns it into a list and the third is appended.
    ValueMap filter;
    SortFilterHelper::AddFilter(filter, "PARALLEL_ID", "a");
    SortFilterHelper::AddFilter(filter, "parallel_id", "b");
    SortFilterHelper::AddFilter(filter, "Parallel_Id", "c");
    EXPECT_EQ(ToJson(filter), R"({"parallel_id":["a","b","c"]})");
}

TEST_F(SortFilterForms, AnUnmatchedDefaultCategoryLeavesTheFirstActive) {
    // Neither the empty sort name nor "TEAM" matches anything, so the first sort and the first
    // category become active.
    const auto data = SortFilterHelper::GenerateScreenSortFilterData("", std::nullopt, "TWO", "TEAM");
    EXPECT_EQ(data->CategoryIndex(), 0);
    EXPECT_EQ(data->ActiveCategory()->Name, "Parallel");
    EXPECT_EQ(data->GetSortKey(), 0);
}

TEST_F(SortFilterForms, ScreensWithoutSettingsOrWithForeignKeysGiveAnEmptyForm) {
    // Three ways to have no categories: a screen whose list is empty, a screen that is not in the
    // settings, and an empty screen name. The result is still an object that can be read, not
    // null.
    for (const QString screen : {"BARE", "UNKNOWN", ""}) {
        const auto data = SortFilterHelper::GenerateScreenSortFilterData("Newest", std::nullopt, screen, "");
        EXPECT_TRUE(data->Categories().isEmpty()) << screen.toStdString();
    }
    // A model of screen "TWO" converted against "BARE", and one whose keys "ONE" does not have.
    const auto two =
        SortFilterHelper::GenerateScreenSortFilterData("Name", QStringList{"2024"}, "TWO", "YEAR");
    const ScreenSortFilter bare = SortFilterHelper::GenerateScreenSortFilter(*two, "BARE");
    EXPECT_TRUE(bare.sorts.isEmpty());
    EXPECT_EQ(bare.filter.Count(), 0);
    SortFilterData foreign;
    // Screen "ONE" lists two sorts and two filters, so key 9 lies outside both lists and is
    // dropped from the form.
    foreign.AddSort(9, "Far", true);
    foreign.AddFilter(9, 9, "Far", true);
    const ScreenSortFilter one = SortFilterHelper::GenerateScreenSortFilter(foreign, "ONE");
    EXPECT_TRUE(one.sorts.isEmpty());
    EXPECT_EQ(one.filter.Count(), 0);
}

TEST_F(SortFilterForms, SavedChoicesAreKeptPerScreenOwnerAndMode) {
    QStringList told;
    // The hook is static and outlives this test, while its lambda refers to a local list. It is
    // therefore cleared once both saves are done.
    SortFilterSettings::SetLayerFilter = [&](const QString& category) { told.append(category); };
    CategoricalSortFilterDataPreference choice;
    choice.categoryFilterKey = "Year";
    choice.sortName = "Name";
    choice.filterNames = QStringList{"2024"};
    SortFilterSettings* settings = SortFilterSettings::Instance();
    settings->SaveSortFilterData("MY_COLLECTION", "mine", true, choice);
    choice.categoryFilterKey = "Parallel";
    settings->SaveSortFilterData("MY_COLLECTION", "locked", true, choice);
    SortFilterSettings::SetLayerFilter = nullptr;

    EXPECT_EQ(told, (QStringList{"Year", "Parallel"}));
    // Nothing was saved with the flag set to false, so there is no value, although the same screen
    // and mode exist with true.
    EXPECT_FALSE(settings->GetSortFilterData("MY_COLLECTION", "mine", false).has_value());
    // The later save for "locked" has not replaced the one for "mine".
    EXPECT_EQ(settings->GetSortFilterData("MY_COLLECTION", "mine", true)->categoryFilterKey, "Year");
    // Both modes sit under the one outer key "MY_COLLECTIONmine", and the mode is the inner key.
    // Changing this text format would make choices that users have already saved unreadable under
    // their old keys.
    EXPECT_EQ(
        AppSettings::collectibleSortFilterSettings.Value(),
        R"({"MY_COLLECTIONmine":{"mine":{"sortName":"Name","filterNames":["2024"],"categoryFilterKey":"Year"},)"
        R"("locked":{"sortName":"Name","filterNames":["2024"],"categoryFilterKey":"Parallel"}}})");
}

// The text breaks off inside an array. Reading it must report the problem and go on with an empty
// map, so that lookups find no value instead of failing.
TEST_F(SortFilterForms, AnUnreadableSavedTextStartsAnEmptyMap) {
    AppSettings::collectibleSortFilterSettings.SetValue(R"({"MY_COLLECTIONmine": [1, )");
    ExpectProblem("Saved sort filter settings are unreadable");
    EXPECT_EQ(SortFilterSettings::Instance()->GetSortFilterDictionaries().Count(), 0);
    EXPECT_FALSE(
        SortFilterSettings::Instance()->GetSortFilterData("MY_COLLECTION", "mine", true).has_value());
}

// Gives the compared models the same active sort, which leaves the set id and the tag blocks as
// what can tell them apart.
std::shared_ptr<UpgradeablesSortFilterData> Upgradeables(const QString& setId) {
    auto data = std::make_shared<UpgradeablesSortFilterData>();
    data->AddSort(0, "Level", true);
    data->SelectedSetId = setId;
    return data;
}

// Builds two options with keys 0 and 1, of which the second is always inactive. Blocks made with
// true and false thus differ in a single active flag. The icon and colour are there for the clone
// check.
CustomBlockPtr RankBlock(bool firstActive) {
    auto block = std::make_shared<CustomBlockData>();
    block->Interactable = true;
    for (int key = 0; key < 2; ++key) {
        auto option =
            std::make_shared<CustomOptionData>(key, QString::number(key), key == 0 && firstActive, true, "");
        option->Icon = "star";
        option->Color = Color(1, 0, 0);
        block->Options.append(option);
    }
    return block;
}

TEST_F(SortFilterForms, UpgradeablesCompareBySetAndTagBlocksAndCloneTheirLooks) {
    const auto a = Upgradeables("");
    const auto b = Upgradeables(QString());
    a->SelectedVariantId = "v1";
    b->SelectedVariantId = "v2";
    EXPECT_TRUE(a->CompareKeys(*b)) << "an empty and an absent set id are equal; the variant takes no part";
    SortFilterData plain;
    plain.AddSort(0, "Level", true);
    EXPECT_TRUE(a->CompareKeys(plain));

    a->AddTags("r", RankBlock(true));
    EXPECT_FALSE(a->CompareKeys(*b)) << "one side with tag blocks";
    b->AddTags("r", RankBlock(false));
    EXPECT_FALSE(a->CompareKeys(*b));
    // Adding under a name already in use replaces the block; with the old one still in place the
    // comparison would stay false.
    b->AddTags("r", RankBlock(true));
    EXPECT_TRUE(a->CompareKeys(*b));
    // The result holds the keys of active options. A block that does not exist gives no value,
    // which differs from an empty list.
    EXPECT_EQ(a->GetTagKeysFor("r"), QList<int>{0});
    EXPECT_FALSE(a->GetTagKeysFor("x").has_value());
    // This block has an active option as well, but one that is not interactable is left out of the
    // collected keys.
    a->AddTags("locked", RankBlock(true));
    a->Tags().Find("locked")->get()->Interactable = false;
    EXPECT_EQ(a->GetTagKeys().Keys(), QStringList{"r"});

    const auto clone = a->Clone<UpgradeablesSortFilterData>();
    EXPECT_TRUE(clone->CompareKeys(*a));
    EXPECT_EQ(clone->SelectedVariantId, "v1");
    const CustomOptionPtr option = clone->Tags().Find("r")->get()->Options[0];
    EXPECT_EQ(option->Icon, "star");
    EXPECT_TRUE(option->Color.has_value());
    // Switching the clone's option off must not reach the original, so the options themselves are
    // copied and not just the pointers to them.
    option->Active = false;
    EXPECT_TRUE(a->Tags().Find("r")->get()->Options[0]->Active);
}

} // namespace
} // namespace Vexlin::Testing
