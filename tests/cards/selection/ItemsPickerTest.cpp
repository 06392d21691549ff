/*
 * Tests picking items through a probe picker, alone and inside a tab, with cards the signed-in
 * demo profile owns. The fixture fills the session and card ports, starts the managers, builds the
 * scene and gives the picker two owned cards. Tests then make selection data with Data, change
 * what matters to them and pass it to Init. They read back the blocked state, the selection, the
 * refresh count or what the tab reports. The tab and the picker tests share one picker, which the
 * scene connects by its id.
 */
#include "cards/collectibles/CardPorts.h"
#include "cards/items/DisplayableItemLayer.h"
#include "core/assets/TextureManager.h"
#include "core/images/DiskCacheManager.h"
#include "core/images/MemoryCacheManager.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "tests/cards/selection/ProbeItemsPicker.h"
#include "tests/core/session/SessionTest.h"
#include "ui/widgets/search/Searchbar.h"

namespace Vexlin::Testing {
namespace {

using namespace Collectibles;
using DisplayableItems::DisplayableItemSelectionLayer;
using DisplayableItems::DisplayableItemsSelectionData;
using DisplayableItems::LayerType;

class ItemsPickerTest : public ServerTest {
protected:
    ItemsPickerTest() {
        // The ports and the stored profile id are set before the manager starts, so its startup
        // already finds the signed-in profile.
        SessionPorts::Popups = around;
        CardPorts::CurrentProfileId = [this] { return profileId; };
        NorkaPlayerPrefs::p_ProfileId.SetValue(profileId);
        EXPECT_TRUE(Await(manager->StartupAsync()));
        Await(MemoryCacheManager::Create()->StartupAsync());
        Await(DiskCacheManager::Create()->StartupAsync());
        Await(TextureManager::Create()->StartupAsync());
        // The tab starts invisible, so it stays out of the way until the tab test activates it.
        // Both parts refer to the same probe.
        root = Instantiate(R"(Canvas {
            CollectibleFactoryTemplate {}
            DisplayableItemLayerFactoryTemplate {}
            Item { objectName: "tab"; visible: false; ProbeItemsTab { itemsSelectionController: probe } }
            Item { objectName: "picker"; anchors.fill: parent
                ProbeItemsPicker { id: probe; container: cards; sortFilterView: bar.controller; noItemsMark: nothing }
                SortFilterBarTemplate { id: bar; width: 1000 }
                Row { id: cards; y: 300 }
                Item { id: nothing }
            }
        })");
        StepFrames();
        picker = root->FindDescendant("picker")->GetComponent<ProbeItemsPicker>();
        QStringList ids;
        for (int i = 1; i <= 40; ++i) {
            ids.append(QString("card-%1").arg(i));
        }
        // Two cards that the demo collector owns, the second more than once.
        const auto found = Await(manager->GetGroupedCollectiblesByIdAsync(ids, {}));
        for (const CollectibleModelPtr& card : found->Values()) {
            // The required count depends on how many cards are already taken: the first needs one
            // copy, the second at least two. Owned counts of 0, 1, 1, 3 would pick the cards with
            // 1 and 3.
            if (card->OwnedCount() >= (picker->cards.isEmpty() ? 1 : 2) && picker->cards.size() < 2) {
                picker->cards.append(card);
            }
        }
        // Tests index both cards, and the blocking test needs a spare copy of the second.
        EXPECT_EQ(picker->cards.size(), 2);
    }

    // The port's lambda captures this fixture, so it must not remain once the fixture is gone.
    ~ItemsPickerTest() override { CardPorts::CurrentProfileId = nullptr; }

    // Makes new data and new options on each call, so changes for one Init do not reach the data
    // of an earlier one. The Selection layer is requested because ShownBlocked reads it.
    std::shared_ptr<DisplayableItemsSelectionData> Data() {
        auto data = std::make_shared<DisplayableItemsSelectionData>();
        auto options = std::make_shared<CollectibleCreationData>();
        options->LayerTypes = {LayerType::Selection, LayerType::Count};
        data->CreationData = options;
        return data;
    }

    // The item must exist and have finished loading, so wait for that first. A missing layer also
    // reads as not blocked, which is why the blocking test asserts the layer before relying on the
    // answer.
    bool ShownBlocked(int index) const {
        const auto layer = picker->ItemOf(index)->LayerController()->GetLayer<DisplayableItemSelectionLayer>(
            LayerType::Selection);
        return layer && layer->IsBlocked();
    }

    std::shared_ptr<SessionSurroundings> around = std::make_shared<SessionSurroundings>();
    // Members are initialised in declaration order, so signing in happens before the manager is
    // created and before the constructor body uses the id.
    QString profileId = SignInAs();
    SingletonRef<CollectibleManager> manager = CollectibleManager::Create();
    Ref<SceneObject> root;
    Ref<ProbeItemsPicker> picker;
};

TEST_F(ItemsPickerTest, AnItemIsBlockedOnlyWhenEveryCountedCopyIs) {
    const QString first = picker->cards[0]->Id();
    picker->SetBlockedItems({{first, 1}});
    auto data = Data();
    // With one copy counted per item, a single blocked copy is enough to block the first card,
    // however many are owned.
    data->MaxInstanceCount = 1;
    picker->Init(data);
    // ItemOf can be null until the item is built, so that is tested before asking whether it has
    // loaded.
    ASSERT_TRUE(StepUntil([&] { return picker->ItemOf(0) && picker->ItemOf(0)->FinishedLoading(); }));
    ASSERT_TRUE(picker->ItemOf(0)->LayerController()->GetLayer(LayerType::Selection)) << "selection layer";
    EXPECT_TRUE(ShownBlocked(0)) << "blocked items handed over before the picking apply to it";
    EXPECT_FALSE(ShownBlocked(1));

    data = Data();
    // Blocks all copies but one: with 3 owned, 2 are blocked and 1 can still be picked. The second
    // card owns at least two, so the blocked number is never zero.
    data->BlockedItems = StringMap<int>{{picker->cards[1]->Id(), picker->cards[1]->OwnedCount() - 1}};
    picker->Init(data);
    ASSERT_TRUE(StepUntil([&] { return picker->ItemOf(1) && picker->ItemOf(1)->FinishedLoading(); }));
    EXPECT_FALSE(ShownBlocked(1)) << "a copy left to pick keeps the item pickable";
}

TEST_F(ItemsPickerTest, SelectionChangesAreReportedWholeAndLimitsChangeOnlyWhenNew) {
    QList<int> totals;
    // Owns the subscription below. Declared after totals, it is destroyed before the list that the
    // handler writes to.
    struct Listener : LifetimeOwner {
    } listener;
    picker->OnSelectionChanged.Add(&listener, [&](auto selection) {
        // Adds up copies, not different cards, so one card taken twice counts as 2. An absent
        // selection counts as 0.
        int total = 0;
        for (const auto& [model, count] :
             selection.value_or(DisplayableItems::DisplayableItemSelectionController::Selection())) {
            total += count;
        }
        totals.append(total);
    });
    auto data = Data();
    data->SelectCount = 3;
    data->SelectedItems = {{picker->cards[0], 2}};
    picker->Init(data);
    EXPECT_EQ(picker->SelectedCount(), 2);
    // Drops whatever Init reported, so the last total below must come from the removal.
    totals.clear();
    // Takes away one copy, not the whole entry, so 2 becomes 1.
    picker->RemoveItem(picker->cards[0]->Id());
    EXPECT_EQ(picker->SelectedCount(), 1);
    EXPECT_EQ(totals.last(), 1);
    picker->RemoveItem("");
    EXPECT_EQ(picker->SelectedCount(), 1);

    const auto shared = picker->GetSelectionController();
    // The limit is already 3, so nothing changes and the controller stays the same.
    picker->SetMaxCount(3);
    EXPECT_EQ(picker->GetSelectionController(), shared);
    // A new limit is written into the data object given to Init, which the picker therefore shares
    // with the caller.
    picker->SetMaxCount(1);
    EXPECT_EQ(data->SelectCount, 1);

    auto again = Data();
    again->SelectionController = shared;
    again->SelectedItems = {{picker->cards[1], 1}};
    picker->Init(again);
    EXPECT_EQ(picker->GetSelectionController(), shared) << "a shared controller keeps its identity";
    // The count is 1 and not 2, so the new starting items replace the earlier card instead of
    // joining it.
    EXPECT_EQ(picker->SelectedCount(), 1);
}

TEST_F(ItemsPickerTest, ASearchRefreshesOnceAndAClearedOneRefreshesAgain) {
    picker->Init(Data());
    // Taken after Init, so refreshes made while setting up do not count.
    const int refreshes = picker->refreshes;
    const Ref<Searchbar> search = root->FindDescendant("picker")->GetComponentInChildren<Searchbar>();
    search->SetValue("Halonde");
    // Repeating the same text must not refresh again, hence one refresh for two calls.
    search->SetValue("Halonde");
    EXPECT_EQ(picker->refreshes, refreshes + 1);
    EXPECT_EQ(picker->Search(), "Halonde");
    search->Clear();
    // Clearing counts as a change of its own, which brings the total to two.
    EXPECT_EQ(picker->refreshes, refreshes + 2);
    EXPECT_TRUE(picker->Search().isNull());
    EXPECT_EQ(picker->searches, (QStringList{"Halonde", ""}));
}

TEST_F(ItemsPickerTest, ATabCountsEveryCopyAtSetUpAndDifferentItemsAfterwards) {
    root->FindDescendant("tab")->SetActive(true);
    const Ref<ProbeItemsTab> tab = root->FindDescendant("tab")->GetComponent<ProbeItemsTab>();
    EXPECT_FALSE(root->FindDescendant("picker")->IsActive()) << "a tab starts hidden";
    auto data = Data();
    // One card taken twice: counting copies gives 2, while counting different cards would give 1.
    data->SelectedItems = {{picker->cards[1], 2}};
    tab->start = data;
    // The tab keeps its callbacks after the test body; what they write outlives it.
    const auto counters = std::make_shared<QList<std::optional<int>>>();
    std::shared_ptr<TabBaseTransferOBJ> handed;
    TabCallbacks callbacks;
    callbacks.setState = {Lifetime::Forever(),
                          [counters](int, bool, std::optional<int> counter) { counters->append(counter); }};
    callbacks.transferData = {Lifetime::Forever(),
                              [&](const TabTransferPtr& transfer) { handed = transfer; }};
    tab->TabSetUp({}, 4, callbacks);
    ASSERT_TRUE(handed) << "the picker is handed up at once";
    // The counter does not come with the set-up call itself; it follows once time passes.
    EXPECT_TRUE(counters->isEmpty());
    StepTime(0.2s);
    // Comparing the whole list also shows that the counter was reported just once.
    EXPECT_EQ(*counters, QList<std::optional<int>>{2});

    picker->SetSelectedItems({{picker->cards[0], 1}, {picker->cards[1], 1}});
    EXPECT_EQ(counters->last(), 2) << "two different cards";
    picker->SetSelectedItems({});
    // An empty selection reports no counter at all, not a zero.
    EXPECT_EQ(counters->last(), std::nullopt);

    DisplayableItems::ItemsSelectionTabsIntegrationController tabs;
    tabs.DataTransferCallback(handed);
    // A null transfer leaves the picker from the previous call in place, so the lookup below still
    // finds it.
    tabs.DataTransferCallback(nullptr);
    EXPECT_EQ(tabs.GetItemsSelectionController<ProbeItemsPicker>(), picker);
}

} // namespace
} // namespace Vexlin::Testing
