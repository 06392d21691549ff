/*
 * Checks the sort and filter model through its public calls: choices are set by index, by flag, by
 * name or by position, then read back as keys. TwoCategories builds the shared starting state
 * afresh for the tests that need content, while others begin with an empty model. A choice flows
 * from Active flags into key lists, from there into a preference record and its JSON, and back
 * into a new model by name. Tests that read a sort where none exists announce the logged problem
 * with ExpectProblem before the read.
 */
#include "ui/sortfilter/SortFilterData.h"

#include "engine/records/Json.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/sortfilter/SortFilterPreferences.h"

namespace Vexlin::Testing {
namespace {

using namespace SortFilter;

// The values are matched against model keys: sort key 1 reads as Popular and filter key 2 as Mine.
// Sort key 5 and filter sub-keys 0 and 3 have no enumerator here, which the enumeration test
// relies on.
enum class FeedSort { Newest = 0, Popular = 1 };
enum class FeedFilter { Mine = 2 };

/// Two categories: "Cards" with two sorts and one filter of four options; "Sets" with one sort.
std::shared_ptr<SortFilterData> TwoCategories() {
    auto data = std::make_shared<SortFilterData>();
    QList<SortDataPtr> cardSorts{std::make_shared<SortData>(0, "Newest", true),
                                 std::make_shared<SortData>(1, "Oldest", false)};
    QList<FilterDataPtr> cardFilters;
    // All four options share filter key 2 and differ in the sub-key, so "Option 3" reads back as
    // key 2, sub-key 3.
    for (int option = 0; option < 4; ++option) {
        cardFilters.append(std::make_shared<FilterData>(2, option, QString("Option %1").arg(option), false));
    }
    data->AddCategory(0, "Cards", true, cardSorts, cardFilters);
    // Key 5 differs from the sort's position 0, so a test can tell a key from an index.
    data->AddCategory(1, "Sets", false, {std::make_shared<SortData>(5, "Name", true)}, {});
    return data;
}

using SortFilterModel = EngineTest;

TEST_F(SortFilterModel, BuildingWithoutCategoriesMakesOneDefaultCategory) {
    SortFilterData data;
    EXPECT_TRUE(data.Categories().isEmpty());
    EXPECT_TRUE(data.AllowFiltersSwitchOff());
    EXPECT_EQ(data.GetCustomBlockData()->Title, "");
    // No category exists yet, so this first call has to make one; the two filters below then join
    // it rather than making more.
    data.AddSort(3, "Newest", false);
    data.AddFilter(1, 0, "Gold", true);
    data.AddFilter(1, 1, "Ruby", false);
    ASSERT_EQ(data.Categories().size(), 1);
    EXPECT_EQ(data.ActiveCategory()->Name, "Default");
    EXPECT_EQ(data.GetCategoryKey(), 0);
    EXPECT_EQ(data.GetSortKey(), 3) << "no sort flagged: the first one stands in";
    EXPECT_EQ(data.GetFilterKeys(), QList<int>{1});
    EXPECT_EQ(data.Filters().size(), 2);
}

TEST_F(SortFilterModel, AModelWithoutCategoriesReadsAsNoChoice) {
    SortFilterData data;
    // The problem is logged by the GetSortKey call below, so it has to be announced first.
    ExpectProblem("No active sort found");
    EXPECT_EQ(data.ActiveCategory(), nullptr);
    EXPECT_EQ(data.GetCategoryKey(), -1);
    EXPECT_EQ(data.GetSortKey(), -1);
    EXPECT_TRUE(data.GetFilterKeys().isEmpty());
    EXPECT_FALSE(data.GenerateFilterDataPreferences().categoryFilterKey.has_value());
    // With no categories there is nothing to select or restore. These calls must leave the model
    // empty, which the clone then shows.
    data.SetSortIndex(1);
    data.InitCategoriesSortFilters(0, 0, QList<int>{});
    data.InitCategoriesSortFilters("Default", "", QStringList{});
    EXPECT_TRUE(data.Clone<SortFilterData>()->Categories().isEmpty());
}

TEST_F(SortFilterModel, CategoryAndSortIndexesActivateOneAndFallBackToTheFirst) {
    const auto data = TwoCategories();
    data->AddCategory(2, "Teams", false, {}, {});
    data->SetCategoryIndex(2);
    EXPECT_EQ(data->CategoryIndex(), 2);
    EXPECT_FALSE(data->Categories()[0]->Active);
    data->SetCategoryIndex(5);
    EXPECT_EQ(data->CategoryIndex(), 0) << "none active";
    EXPECT_EQ(data->ActiveCategory()->Name, "Cards");
    EXPECT_FALSE(data->Categories()[0]->Active);

    data->SetSortIndex(-1);
    EXPECT_EQ(data->SortIndex(), 0);
    EXPECT_EQ(data->GetSortKey(), 0);
    data->SetSortIndex(1);
    EXPECT_EQ(data->GetSortKey(), 1);

    // "Teams" was added without sorts, so there is no first sort to stand in: the key is -1 and
    // the saved sort name stays absent.
    data->SetCategoryIndex(2);
    ExpectProblem("No active sort found");
    EXPECT_EQ(data->GetSortKey(), -1);
    EXPECT_FALSE(data->GenerateFilterDataPreferences().sortName.has_value());
}

TEST_F(SortFilterModel, ActiveFiltersReadAsParallelKeyListsAndAsEnumerations) {
    const auto data = TwoCategories();
    // Option 3 is switched on before option 0, yet the sub-keys read 0, 3: the order comes from
    // the filter list, not from the order of activation. Entry n of the key list belongs to entry
    // n of the sub-key list.
    data->Filters()[3]->Active = true;
    data->Filters()[0]->Active = true;
    EXPECT_EQ(data->GetFilterKeys(), (QList<int>{2, 2}));
    EXPECT_EQ(data->GetFilterSubKeys(), (QList<int>{0, 3}));
    EXPECT_EQ(data->GetFilterKeys<FeedFilter>(), (QList<FeedFilter>{FeedFilter::Mine, FeedFilter::Mine}));
    // Undefined filter values are left out of the enumeration list, so it can be shorter than the
    // list of plain keys. A single sort has to give something, and key 5 further down reads as
    // Newest.
    EXPECT_TRUE(data->GetFilterSubKeys<FeedFilter>().isEmpty()) << "0 and 3 are not defined";
    data->SetSortIndex(1);
    EXPECT_EQ(data->GetSortKey<FeedSort>(), FeedSort::Popular);
    data->SetCategoryIndex(1);
    EXPECT_EQ(data->GetSortKey<FeedSort>(), FeedSort::Newest) << "5 is undefined";
}

TEST_F(SortFilterModel, SetActiveCategoryMakesTheWholeChoice) {
    const auto data = TwoCategories();
    const SortFilterCategoryPtr sets = data->Categories()[1];
    // Gives "Cards" a sort and a filter that the switch to "Sets" has to undo. Newest is still
    // flagged as well, so two sorts are on at this point.
    data->Categories()[0]->Sorts[1]->Active = true;
    data->Filters()[1]->Active = true;
    // A null sort and an empty filter list are accepted. The category being left is reset too: its
    // sort index returns to 0 and its filter goes off.
    data->SetActiveCategory(sets, nullptr, {});
    EXPECT_EQ(data->CategoryIndex(), 1);
    const SortFilterCategoryPtr cards = data->Categories()[0];
    EXPECT_FALSE(cards->Active);
    EXPECT_EQ(cards->SortIndex(), 0);
    EXPECT_FALSE(cards->Sorts[1]->Active);
    EXPECT_FALSE(cards->Filters[1]->Active);

    data->SetActiveCategory(cards, cards->Sorts[1], {cards->Filters[2]});
    EXPECT_EQ(data->GetSortKey(), 1);
    EXPECT_EQ(data->GetFilterSubKeys(), QList<int>{2});
}

TEST_F(SortFilterModel, RestoringByNamesOrPositionsTakesAllOrNothing) {
    const auto data = TwoCategories();
    // Starts from "Sets", so that a refused restore shows as index 1 and an accepted one as index
    // 0.
    data->SetCategoryIndex(1);
    data->InitCategoriesSortFilters("Cards", "Oldest", QStringList{"Option 1", "Gone"});
    EXPECT_EQ(data->CategoryIndex(), 1) << "an unknown filter drops the saved choice whole";

    // A missing sort is forgiven where a missing filter is not. The names are given as 3, 1 but
    // read back as 1, 3, in list order.
    data->InitCategoriesSortFilters("Cards", "Gone", QStringList{"Option 3", "Option 1"});
    EXPECT_EQ(data->CategoryIndex(), 0);
    EXPECT_EQ(data->GetSortKey(), 0) << "an unknown sort leaves the first";
    EXPECT_EQ(data->GetFilterSubKeys(), (QList<int>{1, 3}));

    // Had this matched, the sort key would be 1, as "Oldest" is a real sort of "Cards".
    data->InitCategoriesSortFilters("cards", "Oldest", QStringList{});
    EXPECT_EQ(data->GetSortKey(), 0) << "names match case-sensitively";
    // An absent list differs from the empty one that the model accepts as "no filters": here even
    // the valid category and sort are ignored.
    data->InitCategoriesSortFilters("Cards", "Oldest", std::nullopt);
    EXPECT_EQ(data->GetSortKey(), 0) << "no filter list changes nothing";

    // Position 9 is past the four filters, so the valid sort position 1 is dropped along with it.
    data->InitCategoriesSortFilters(0, 1, QList<int>{2, 9});
    EXPECT_EQ(data->GetSortKey(), 0);
    data->InitCategoriesSortFilters(0, 7, QList<int>{2});
    EXPECT_EQ(data->GetSortKey(), 0) << "a sort position out of range gives the first sort";
    EXPECT_EQ(data->GetFilterSubKeys(), QList<int>{2});
    // The model has categories 0 and 1, so position 3 changes nothing.
    data->InitCategoriesSortFilters(3, 0, QList<int>{});
    EXPECT_EQ(data->CategoryIndex(), 0);
}

TEST_F(SortFilterModel, ASavedChoiceComesBackByNames) {
    const auto data = TwoCategories();
    data->SetSortIndex(1);
    data->Filters()[2]->Active = true;
    const CategoricalSortFilterDataPreference saved = data->GenerateFilterDataPreferences();
    EXPECT_EQ(ToJson(saved),
              R"({"sortName":"Oldest","filterNames":["Option 2"],"categoryFilterKey":"Cards"})");

    const auto fresh = TwoCategories();
    // Goes through the JSON text rather than the record itself, so that the written form is proved
    // to carry the whole choice.
    fresh->LoadSortFilterDataPreferences(FromJson<CategoricalSortFilterDataPreference>(ToJson(saved)));
    EXPECT_TRUE(fresh->CompareKeys(*data));
}

TEST_F(SortFilterModel, ACloneSharesNothingAndDropsOptionLooks) {
    const auto data = TwoCategories();
    data->SetCustomBlockTitle("Show");
    data->AddCustomOption(7, "Tags", true, true, "tags");
    data->GetCustomBlockData()->Options[0]->Icon = "tag";
    data->GetCustomBlockData()->Options[0]->Color = Color(1, 0, 0);
    data->SetAllowFiltersSwitchOff(false);
    data->SetCategoryIndex(5);

    const auto clone = data->Clone<SortFilterData>();
    EXPECT_TRUE(clone->CompareKeys(*data));
    EXPECT_TRUE(clone->Categories()[0]->Active) << "the stand-in category is the clone's active one";
    EXPECT_TRUE(clone->AllowFiltersSwitchOff());
    const CustomOptionPtr option = clone->GetCustomBlockData()->Options[0];
    EXPECT_EQ(option->Meta, "tags");
    EXPECT_TRUE(option->Icon.isEmpty());
    EXPECT_FALSE(option->Color.has_value());

    // Switching a filter on in the clone must not reach the original, so the filter objects have
    // to be separate ones.
    clone->Filters()[0]->Active = true;
    EXPECT_FALSE(data->Filters()[0]->Active);
    EXPECT_FALSE(clone->CompareKeys(*data));
}

TEST_F(SortFilterModel, KeysCompareByPositionAndOptionMeta) {
    const auto a = TwoCategories();
    const auto b = TwoCategories();
    b->Categories()[0]->Name = "Renamed";
    b->Categories()[0]->Sorts[0]->Name = "Renamed";
    a->AddCustomOption(1, "One", true, false, "x");
    b->AddCustomOption(1, "Uno", true, false, "x");
    EXPECT_TRUE(a->CompareKeys(*b)) << "names take no part";

    b->GetCustomBlockData()->Options[0]->Meta = "y";
    EXPECT_FALSE(a->CompareKeys(*b));
    EXPECT_TRUE(a->CompareKeysWithoutOptions(*b));
    // QString's own == treats a null string and an empty one as equal, so the comparison has to
    // look at null-ness as well.
    b->GetCustomBlockData()->Options[0]->Meta = QString();
    a->GetCustomBlockData()->Options[0]->Meta = "";
    EXPECT_FALSE(a->CompareKeys(*b)) << "an absent meta equals only an absent one";

    // The same two filters on, listed in another order.
    std::swap(b->Categories()[0]->Filters[0], b->Categories()[0]->Filters[1]);
    // After the swap the active sub-keys read 0, 1 in one model and 1, 0 in the other. The key
    // lists are compared in order, not as sets.
    a->Filters()[0]->Active = a->Filters()[1]->Active = true;
    b->Filters()[0]->Active = b->Filters()[1]->Active = true;
    EXPECT_FALSE(a->CompareKeysWithoutOptions(*b));
}

TEST_F(SortFilterModel, PreferenceRecordsUseTheirShortKeys) {
    const SimpleSortFilterDataPreference<int> simple{.sort = 3, .filters = QList<int>{1, 2}};
    EXPECT_EQ(ToJson(simple), R"({"s":3,"f":[1,2]})");
    // Members left unset are still written: s as 0, f and v as null.
    UpgradeablesSortFilterDataPreference upgrade;
    upgrade.setId = "set";
    upgrade.categoryFilterKey = 1;
    upgrade.tags = TagSelections{{"r", {"1"}}};
    EXPECT_EQ(ToJson(upgrade), R"({"s":0,"f":null,"g":"set","v":null,"c":1,"t":{"r":["1"]}})");
}

} // namespace
} // namespace Vexlin::Testing
