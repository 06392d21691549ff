/*
 * Drives the removable card grid against the sandbox server and checks its cells, its signals and
 * the requests it sends. Show awaits a load and steps frames so that Cells can read the settled
 * layout as text. Failures and held answers are set up on the sandbox before the load they should
 * affect, and request counts are compared with a baseline taken just before the action. The
 * filtered fixture points the shared grid at its own controller, so the same helpers serve both.
 */
#include "cards/collectibles/CardPorts.h"
#include "cards/collectibles/CollectibleService.h"
#include "cards/grids/CollectibleSlotView.h"
#include "cards/grids/FilteredPagedRemovableCollectibles.h"
#include "cards/grids/PagedRemovableCollectiblesController.h"
#include "cards/grids/RemovableCollectiblesViews.h"
#include "cards/views/CollectibleFactory.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "tests/cards/CatalogueCardTest.h"
#include "ui/scrolltools/PullRefreshPanel.h"
#include "ui/sortfilter/SortFilterPopups.h"
#include "ui/widgets/search/Searchbar.h"

#include <algorithm>

namespace Vexlin::Testing {
namespace {

using namespace Collectibles;
constexpr auto Find = CollectibleService::BinderFindEndpoint;

/// The removable card grid of the app, on the sandbox's catalogue and the demo collector's profile.
class CardGridTest : public CatalogueCardTest {
protected:
    CardGridTest() {
        // Both grids live under one root and fill the same area, so Filtered starts hidden.
        root = Instantiate(R"(Canvas {
            CollectibleFactoryTemplate {}
            CollectibleVfxFactoryTemplate {}
            PagedRemovableCollectiblesTemplate { objectName: "Cards"; anchors.fill: parent; anchors.margins: 48 }
            FilteredPagedRemovableCollectiblesTemplate { objectName: "Filtered"; anchors.fill: parent; anchors.margins: 48; visible: false }
        })");
        StepFrames();
        grid = root->FindDescendant("Cards")->GetComponent<PagedRemovableCollectiblesController>();
    }

    // Ids count from 1 while grid indexes count from 0: Ids(3) ends with card-3, which sits at
    // index 2.
    static QStringList Ids(int count) {
        QStringList ids;
        for (int i = 1; i <= count; ++i) {
            ids.append(QString("card-%1").arg(i));
        }
        return ids;
    }

    /// What each laid-out cell shows: a card's id, "empty" or "loading".
    QStringList Cells() const {
        // The index is kept beside the text so that sorting gives list order, whatever order the
        // view holds its cells in.
        QList<std::pair<int, QString>> shown;
        for (const Ref<AutoScrollCell>& cell : grid->View()->GetScrollView()->Cells()) {
            const auto view = cell->GetComponent<RemovableCollectibleViewBase>();
            if (!cell->IsActive() || !view || !view->IsActive()) {
                continue;
            }
            const Ref<CollectibleSlotView> slot = view->Slot();
            QString state = view->Model() ? view->Model()->Id() : "loading";
            // This check comes last because an empty slot without a model would otherwise read as
            // loading.
            if (!slot->IsActive()) {
                state = "empty";
            }
            shown.append({cell->Index(), state});
        }
        std::ranges::sort(shown);
        QStringList states;
        for (const auto& entry : shown) {
            states.append(entry.second);
        }
        return states;
    }

    // Returns what ShowAsync answered: false if the page failed or a later show overtook it. The
    // extra frames let the cells settle before they are read.
    bool Show(const QStringList& ids, std::optional<int> total = {}) {
        const bool laidOut = Await(
            grid->ShowAsync(ids, total, profileId, "grid", CollectibleCreationData::Default(), {}, true));
        StepFrames(3);
        return laidOut;
    }

    Ref<SceneObject> root;
    Ref<PagedRemovableCollectiblesController> grid;
};

TEST_F(CardGridTest, ExtraSlotsStayEmptyAndARemovalShiftsTheRestWithoutAsking) {
    grid->SetViewMode(ViewMode::GRID, QList{ViewMode::LIST, ViewMode::GRID});
    // Nine cards in a total of twelve leave three slots without a card.
    ASSERT_TRUE(Show(Ids(9), 12));
    EXPECT_EQ(grid->PageCount(), 60);
    const QStringList nine = Ids(9);
    EXPECT_EQ(Cells(), (nine + QStringList{"empty", "empty", "empty"}));
    Screenshot("cards/grid-slots");

    // Card pictures may still be arriving; what matters is that nothing asks the binder again.
    const auto binderRequests = [&] {
        // Kept in a local so that begin and end belong to the same list.
        const std::vector<SandboxRequest> all = sandbox.Requests();
        return std::count_if(all.begin(), all.end(), [](const SandboxRequest& request) {
            return request.endpoint.startsWith("collectibles://collectible_binder/");
        });
    };
    const auto asked = binderRequests();
    // Index 2 holds card-3. The model is fetched before the removal because the later calls need
    // it.
    const CollectibleModelPtr third = grid->Pages()->TryGetCachedData(2);
    ASSERT_TRUE(third);
    EXPECT_TRUE(grid->RemoveCollectible(2, third));
    StepFrames(3);
    EXPECT_EQ(grid->CollectibleIds()->size(), 8);
    EXPECT_EQ(Cells().mid(0, 3), (QStringList{"card-1", "card-2", "card-4"}));
    // Eight cards and four empty slots: the removal turns a card into a free slot and does not
    // shrink the grid.
    EXPECT_EQ(Cells().size(), 12);
    EXPECT_EQ(binderRequests(), asked) << "a removal in place asks the server nothing";
    // The eight cards now fill indexes 0 to 7, so index 8 holds no card to remove.
    EXPECT_FALSE(grid->RemoveCollectible(8, third));

    EXPECT_TRUE(grid->AddCollectibles({{0, third}}));
    StepFrames(3);
    EXPECT_EQ(Cells().mid(0, 2), (QStringList{"card-3", "card-1"}));
    // With card-3 back there are nine cards and the first free index is 9; an add at 11 would
    // leave a gap and is refused.
    EXPECT_FALSE(grid->AddCollectibles({{11, third}}));
}

TEST_F(CardGridTest, TheModeButtonAsksForTheNextModeAndEditingLocksThePull) {
    grid->SetViewMode(ViewMode::LIST, QList{ViewMode::LIST, ViewMode::GRID});
    ASSERT_TRUE(Show(Ids(4)));
    EXPECT_EQ(grid->PageCount(), 25);
    QList<ViewMode> asked;
    grid->SwitchViewModeSelected.Add(Lifetime::Forever(), [&](ViewMode mode) { asked.append(mode); });
    root->FindDescendant("ViewMode")->GetComponent<Button>()->Click();
    EXPECT_EQ(asked, QList{ViewMode::GRID});
    EXPECT_EQ(grid->CurrentViewMode(), ViewMode::LIST) << "the owner switches";

    const Ref<PullRefreshPanel> pull =
        root->FindDescendant("CardRows")->GetComponentInChildren<PullRefreshPanel>();
    ASSERT_TRUE(pull);
    grid->SetEditing(true, std::make_shared<CollectibleCreationData>());
    EXPECT_FALSE(pull->IsEnabled());
    StepFrames(2);
    int removable = 0;
    for (const Ref<AutoScrollCell>& cell : grid->View()->GetScrollView()->Cells()) {
        // The && binds tighter than the ?:, so a cell counts only if both it and its remove button
        // are active. Inactive cells are not searched for the button.
        removable += cell->IsActive() && cell->Object()->FindDescendant("RemoveCard")->IsActive() ? 1 : 0;
    }
    EXPECT_EQ(removable, 4);
    Screenshot("cards/list-editing");
    grid->SetEditing(false, CollectibleCreationData::Default());
    EXPECT_TRUE(pull->IsEnabled());

    grid->SetViewMode(ViewMode::GRID, QList{ViewMode::LIST, ViewMode::GRID});
    EXPECT_FALSE(root->FindDescendant("CardRows")->IsActive());
    // GRID is last in the list of modes, so the next one wraps round to LIST.
    EXPECT_EQ(grid->GetNextViewMode(), ViewMode::LIST);
    ASSERT_TRUE(Show(Ids(4)));
    EXPECT_EQ(Cells(), Ids(4));
}

TEST_F(CardGridTest, AFailedPageKeepsTheGridLoadingAndAnEmptyListAsksNothing) {
    sandbox.FailNext(Find, 500);
    ExpectProblem("Null result received when pulling page!");
    EXPECT_FALSE(Show(Ids(5)));
    // An unknown total stays distinct from a total of zero, which would mean an empty list.
    EXPECT_FALSE(grid->Pages()->TotalCount().has_value()) << "a failure does not empty the list";

    // Taken after the failed load, whose request is already in the count.
    const size_t asked = sandbox.Requests(Find).size();
    EXPECT_TRUE(Show({}));
    EXPECT_EQ(sandbox.Requests(Find).size(), asked);
    EXPECT_TRUE(root->FindDescendant("CardRows")->FindDescendant("NoCards")->IsActive());
}

TEST_F(CardGridTest, ALaterShowOrTheGridsEndKeepsAnEarlierPageFromReachingIt) {
    sandbox.HoldNext(Find);
    // Calls ShowAsync directly because Show would wait for an answer that is being held back.
    const Task<bool> first =
        grid->ShowAsync(Ids(3), {}, profileId, "grid", CollectibleCreationData::Default(), {}, true);
    StepUntilHeld();
    // Only the first request is held, so this later show finishes while the earlier one is still
    // waiting.
    ASSERT_TRUE(Show({"card-7", "card-8"}));
    EXPECT_EQ(Cells(), (QStringList{"card-7", "card-8"}));
    sandbox.ReleaseAnswers();
    EXPECT_FALSE(Await(first));
    StepFrames(3);
    EXPECT_EQ(Cells(), (QStringList{"card-7", "card-8"})) << "the first show's page came too late";

    sandbox.HoldNext(Find);
    const Task<bool> last =
        grid->ShowAsync(Ids(4), {}, profileId, "grid", CollectibleCreationData::Default(), {}, true);
    StepUntilHeld();
    // The grid goes away while its request is open; the late answer must still let the task end
    // instead of leaving it running.
    Destroy(root);
    StepFrames();
    sandbox.ReleaseAnswers();
    StepFrames(3);
    EXPECT_FALSE(last.IsRunning());
}

/// The same cards with a search and sort/filter bar.
class FilteredCardGridTest : public CardGridTest {
protected:
    // The base constructor has already built both grids, so this only swaps which one is active.
    FilteredCardGridTest() {
        root->FindDescendant("Cards")->SetActive(false);
        root->FindDescendant("Filtered")->SetActive(true);
        filtered =
            root->FindDescendant("Filtered")->GetComponent<FilteredPagedRemovableCollectiblesController>();
        // Show and Cells work through this base member, so without the change they would still
        // address the hidden grid.
        grid = filtered;
        StepFrames();
    }

    QString Label() const {
        // The search starts at Filtered because the root also holds the plain grid.
        return root->FindDescendant("Filtered")
            ->FindDescendant("FilterName")
            ->GetComponent<TextItem>()
            ->Text();
    }
    bool SeesNoMatches() const {
        return root->FindDescendant("Filtered")
            ->FindDescendant("CardRows")
            ->FindDescendant("NoMatches")
            ->IsActiveInTree();
    }

    Ref<FilteredPagedRemovableCollectiblesController> filtered;
};

TEST_F(FilteredCardGridTest, FiltersNameTheLabelAndASearchWithoutMatchesSaysSo) {
    ASSERT_TRUE(Show(Ids(6)));
    EXPECT_EQ(Label(), "All");

    auto choice = std::make_shared<SortFilter::SortFilterData>();
    choice->AddFilter(0, 0, "Gold", true);
    choice->AddFilter(0, 1, "Ruby", true);
    choice->AddFilter(0, 2, "Base", false);
    // The choice feeds the label and the map feeds the request. The label shows Gold and Ruby but
    // not the unselected Base, while the lower-case ruby sought in the body can only match the
    // map.
    filtered->ApplySortFilterData(choice, std::nullopt, ValueMap{{"parallel_id", ValueList{"gold", "ruby"}}});
    StepFrames(3);
    EXPECT_EQ(Label(), "Gold, Ruby");
    Screenshot("cards/filtered-rows");
    ASSERT_FALSE(sandbox.Requests(Find).empty());
    EXPECT_TRUE(sandbox.Requests(Find).back().body.contains("ruby"))
        << sandbox.Requests(Find).back().body.toStdString();
    filtered->ApplySortFilterData(nullptr, std::nullopt, ValueMap{{"year", 1999}});
    StepFrames(3);
    EXPECT_EQ(Label(), "Filter") << "a filter whose choices are not known";
    // Clears the year filter so that the missing matches below come from the search alone.
    filtered->ApplySortFilterData(nullptr, std::nullopt, std::nullopt);
    StepFrames(3);

    QStringList searches;
    filtered->SearchChanged.Add(Lifetime::Forever(), [&](const QString& text) { searches.append(text); });
    const Ref<Searchbar> search = root->FindDescendant("Filtered")->GetComponentInChildren<Searchbar>();
    search->SetValue("zzqx");
    StepFrames(5);
    EXPECT_TRUE(SeesNoMatches());
    Screenshot("cards/filtered-no-matches");
    const size_t asked = sandbox.Requests(Find).size();
    search->SetValue("zzqx");
    StepFrames(3);
    EXPECT_EQ(sandbox.Requests(Find).size(), asked) << "the same search again asks nothing";
    search->Clear();
    StepFrames(5);
    // Two entries for three actions: setting the same text again announced nothing, and clearing
    // sent an empty text.
    EXPECT_EQ(searches, (QStringList{"zzqx", QString()}));
    EXPECT_FALSE(SeesNoMatches());
    EXPECT_EQ(Cells().size(), 6);
}

TEST_F(FilteredCardGridTest, AShortGridStartsAtTheTopOfItsArea) {
    // GRID comes twice, so it is tried both as the first mode and after a change from LIST.
    for (const ViewMode mode : {ViewMode::GRID, ViewMode::ICONS, ViewMode::LIST, ViewMode::GRID}) {
        filtered->SetViewMode(mode, QList{ViewMode::LIST, ViewMode::GRID, ViewMode::ICONS});
        ASSERT_TRUE(Show(Ids(2)));
        StepFrames(5);
        const Ref<AutoScrollView> scroll = grid->View()->GetScrollView();
        const auto first = std::ranges::find_if(scroll->Cells(), [](const Ref<AutoScrollCell>& cell) {
            return cell->IsActive() && cell->Index() == 0;
        });
        ASSERT_NE(first, scroll->Cells().end()) << int(mode);
        // Maps the cell's own origin into the scroll view, where a y of 0 is the top edge. The
        // iterator points into the view's cell list, so no frame is stepped between finding and
        // using it.
        const float top = float((*first)->Item()->mapToItem(scroll->Item(), QPointF(0, 0)).y());
        EXPECT_NEAR(top, 0, 2) << "mode " << int(mode);
    }
}

TEST_F(FilteredCardGridTest, OnlyAChangedPopupChoiceIsAnnounced) {
    ASSERT_TRUE(Show(Ids(3)));
    // Each opening of the popup takes one answer, so the number left also tells how often it
    // opened.
    QList<bool> answers{true, false};
    SortFilter::SortFilterPopups::Show = [&](const SortFilter::SortFilterDataPtr& data, auto accept) {
        accept(data->Clone<SortFilter::SortFilterData>(), answers.takeFirst());
    };
    // The bar shows its button only where the popup is answered; this one was made before.
    root->FindDescendant("Filtered")->FindDescendant("SortFilter")->SetActive(true);
    int changes = 0;
    filtered->SortFilterChangeSelected.Add(Lifetime::Forever(), [&](auto) { ++changes; });
    const Ref<Button> button =
        root->FindDescendant("Filtered")->FindDescendant("SortFilter")->GetComponent<Button>();
    button->Click();
    EXPECT_EQ(answers.size(), 2) << "nothing to edit before a choice is applied";
    filtered->ApplySortFilterData(std::make_shared<SortFilter::SortFilterData>(), std::nullopt, std::nullopt);
    // This opening takes true and counts as a change; the next takes false and leaves the count at
    // 1.
    button->Click();
    EXPECT_EQ(answers.size(), 1) << "the popup opens on the applied choice";
    button->Click();
    EXPECT_EQ(changes, 1);
    // The handler is shared beyond this test and refers to the local answers, so it must not
    // outlive them. The checks since it was set are all EXPECTs, which do not leave the test
    // early.
    SortFilter::SortFilterPopups::Show = nullptr;
}

} // namespace
} // namespace Vexlin::Testing
