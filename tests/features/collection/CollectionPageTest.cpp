#include "cards/collectibles/CollectibleService.h"
#include "cards/items/DisplayableItemLayerController.h"
#include "cards/views/CollectibleFactory.h"
#include "engine/controls/RawImage.h"
#include "features/collection/presentation/CollectionListController.h"
#include "tests/cards/CatalogueCardTest.h"
#include "tests/support/engine/Hands.h"
#include "ui/scroll/AutoScrollView.h"
#include "ui/widgets/pointer/InteractableTrigger.h"

namespace Vexlin::Testing {
namespace {

using namespace Collection;
using Collectibles::CollectibleController;
using Collectibles::CollectibleCreationData;
using Collectibles::CollectibleService;

/// Two category pages of the collection on the sandbox's catalogue.
class CollectionPageTest : public CatalogueCardTest {
protected:
    explicit CollectionPageTest(const QString& beside = {}) {
        root = Instantiate(QString(R"(Canvas {
            CollectibleFactoryTemplate {}
            CollectibleVfxFactoryTemplate {}
            CollectionCategoryCellTemplate { objectName: "Closed" }
            CollectionCategoryCellTemplate { objectName: "Shown"; visible: false }
            %1
        })")
                               .arg(beside));
        StepFrames();
    }

    Ref<CollectionListController> Page(const QString& name) const {
        return root->FindDescendant(name)->GetComponent<CollectionListController>();
    }

    void Load(const Ref<CollectionListController>& page,
              const QList<DisplayableItems::LayerType>& layerTypes = {}) const {
        auto creation = std::make_shared<CollectibleCreationData>();
        creation->Size = Templates::TemplateSize::Small;
        creation->LayerTypes = layerTypes;
        page->Init(CollectionHelperInitializationData({}, std::nullopt, "all", std::nullopt, profileId, 0),
                   creation, {}, CollectionListInitializationData(profileId, NoScrollPosition, nullptr));
    }

    /// The page that starts hidden, shown and loaded: none unless the cells in view show their cards.
    Ref<CollectionListController> LoadShown() {
        root->FindDescendant("Shown")->SetActive(true);
        const Ref<CollectionListController> page = Page("Shown");
        Load(page);
        return StepUntil([&] { return AllLoaded(CardsByIndex(page)); }, 20s) ? page : nullptr;
    }

    bool AnyCardBuilt() const {
        return !root->GetComponentsInChildren<CollectibleController>(Inactive::Include).isEmpty();
    }

    /// The card that each cell of the page's grid shows, by the cell's item index.
    static QHash<int, Ref<CollectibleController>> CardsByIndex(const Ref<CollectionListController>& page) {
        QHash<int, Ref<CollectibleController>> cards;
        const auto grid = page->Object()->FindDescendant("CollectionGrid")->GetComponent<AutoScrollView>();
        for (const Ref<AutoScrollCell>& cell : grid->Cells()) {
            if (cell->IsActive() && cell->Index() != AutoScrollCell::NoItem) {
                cards.insert(cell->Index(), cell->GetComponentInChildren<CollectibleController>());
            }
        }
        return cards;
    }

    /// The card that the page shows in a cell, by the cell's attach point.
    static Ref<CollectibleController> ShownIn(const Ref<CollectionListController>& page,
                                              const Ref<SceneObject>& attach) {
        for (const Ref<CollectibleController>& card : page->Helper()->GetCollectiblesWithIndex()) {
            if (card && card->Object()->IsChildOf(attach)) {
                return card;
            }
        }
        return {};
    }

    static TexturePtr Thumbnail(const Ref<CollectibleController>& card) {
        const Ref<SceneObject> picture = card->Object()->FindDescendant("CollectibleThumbnail");
        return picture ? picture->GetComponent<RawImage>()->GetTexture() : nullptr;
    }

    static bool AllLoaded(const QHash<int, Ref<CollectibleController>>& cards) {
        return !cards.isEmpty() && std::ranges::all_of(cards, [](const Ref<CollectibleController>& card) {
            return card && card->LoadedSuccessfully() && Thumbnail(card);
        });
    }

    Ref<SceneObject> root;
    Hands hands{*this};
};

TEST_F(CollectionPageTest, ACellThatShowsAnotherCardBuildsItIntoTheCardItHadAndNeverShowsTheOneBefore) {
    const Ref<CollectionListController> page = LoadShown();
    ASSERT_TRUE(page);
    const QHash<int, Ref<CollectibleController>> before = CardsByIndex(page);
    QHash<CollectibleController*, TexturePtr> shownBefore;
    for (const Ref<CollectibleController>& card : before) {
        shownBefore.insert(card.Get(), Thumbnail(card));
    }
    const int made = int(root->GetComponentsInChildren<CollectibleController>(Inactive::Include).size());

    // A jump within the first page: every cell takes a card that is at hand, a row of them a frame, and shows
    // the card it had until its turn.
    page->ListView()->ScrollToIndex(36);
    QHash<int, QString> expected;
    for (const int index : CardsByIndex(page).keys()) {
        expected.insert(index, Await(page->GetCollectibleModelAtIndex(index))->Id());
    }
    const auto built = [&] {
        const QHash<int, Ref<CollectibleController>> cards = CardsByIndex(page);
        return std::ranges::count_if(cards.keys(), [&](int index) {
            return cards[index] && cards[index]->GetModel()->Id() == expected.value(index);
        });
    };
    qsizetype done = built();
    EXPECT_EQ(done, 3) << "a row is built at once";
    for (int frame = 0; frame < 20 && done < expected.size(); ++frame) {
        StepFrames();
        const qsizetype now = built();
        EXPECT_LE(now - done, 3) << "at most a row a frame";
        done = now;
    }
    const QHash<int, Ref<CollectibleController>> after = CardsByIndex(page);
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [index, card] : after.asKeyValueRange()) {
        ASSERT_TRUE(card) << index;
        EXPECT_FALSE(before.contains(index));
        EXPECT_TRUE(shownBefore.contains(card.Get())) << "the cell's own card is built again";
        EXPECT_EQ(card->GetModel()->Id(), expected.value(index));
        const TexturePtr shown = Thumbnail(card);
        EXPECT_TRUE(!shown || shown != shownBefore.value(card.Get())) << "no picture of the card before";
    }
    ASSERT_TRUE(StepUntil([&] { return AllLoaded(CardsByIndex(page)); }, 20s));
    for (const Ref<CollectibleController>& card : CardsByIndex(page)) {
        EXPECT_NE(Thumbnail(card), shownBefore.value(card.Get()));
    }
    StepFrames();
    EXPECT_EQ(int(root->GetComponentsInChildren<CollectibleController>(Inactive::Include).size()), made)
        << "no card was made or left over";

    // A jump past the pages at hand builds the cards anew once they come, as before.
    page->ListView()->ScrollToIndex(600);
    for (const Ref<CollectibleController>& card : CardsByIndex(page)) {
        EXPECT_FALSE(card) << "a cell waiting for its card shows its stand-by look";
    }
    EXPECT_TRUE(StepUntil([&] { return AllLoaded(CardsByIndex(page)); }, 20s));
}

/// The same pages, with the cards' overlay layers.
class CollectionPageLayersTest : public CollectionPageTest {
protected:
    using LayerType = DisplayableItems::LayerType;

    CollectionPageLayersTest() : CollectionPageTest("DisplayableItemLayerFactoryTemplate {}") {}

    /// Shows the second page with both layers on its cards, once its cards and their pictures are in.
    void ShowLoaded() {
        root->FindDescendant("Shown")->SetActive(true);
        page = Page("Shown");
        Load(page, {LayerType::Count, LayerType::Type});
        ASSERT_TRUE(StepUntil([&] { return AllLoaded(CardsByIndex(page)); }, 20s));
        key = CardsByIndex(page).begin().value()->LayerController()->LayerKey();
    }

    /// The spare layers waiting in the factory for the page's cards, of both types.
    int Spares() const {
        return factory->SpareCount(LayerType::Count, key) + factory->SpareCount(LayerType::Type, key);
    }

    /// The page's cards, those in the cells beyond the viewport too, that have a layer of the type, shown or
    /// kept.
    static int Holders(const Ref<CollectionListController>& page, LayerType type) {
        const QList<Ref<CollectibleController>> cards = page->Helper()->GetCollectiblesWithIndex();
        return int(std::ranges::count_if(cards, [&](const Ref<CollectibleController>& card) {
            return card && card->LayerController()->Holds(type);
        }));
    }

    static int Cards(const Ref<CollectionListController>& page) {
        return int(page->Helper()->GetCollectiblesWithIndex().size());
    }

    int LayersMade(LayerType type) const {
        const auto count = [&]<class T>() {
            return int(root->GetComponentsInChildren<T>(Inactive::Include).size());
        };
        return type == LayerType::Count ? count.operator()<DisplayableItems::DisplayableItemCountLayer>()
                                        : count.operator()<DisplayableItems::DisplayableItemTypeLayer>();
    }

    const Ref<DisplayableItems::DisplayableItemLayerFactory> factory =
        DisplayableItems::DisplayableItemLayerFactory::Instance();
    Ref<CollectionListController> page;
    /// What the page's cards' layers are kept under.
    QString key;
};

// A grid's cell makes a count or type layer the first time one of its cards shows one, and then keeps it. At
// rest, in frames that are drawn anyway, the page makes them ahead, one at a time, for as many of its cards
// as have none (a screenful at most), so that the cells that meet a card with one as the grid moves take it
// up rather than make one.
TEST_F(CollectionPageLayersTest, APageAtRestMakesTheLayersItsCellsLackAndTheCellsTakeThemUpAsItMoves) {
    ASSERT_NO_FATAL_FAILURE(ShowLoaded());

    // The test's window draws nothing, and a screen left still draws no frame for them.
    StepFrames(3);
    const int before = Spares();
    StepFrames(10);
    EXPECT_EQ(Spares(), before) << "made in frames that drew nothing";

    int made = 0;
    while (page->Helper()->MakeLayerSpare()) {
        ASSERT_LT(++made, 30);
    }
    for (const LayerType type : {LayerType::Count, LayerType::Type}) {
        const int lacking = Cards(page) - Holders(page, type);
        ASSERT_GT(lacking, 0) << qPrintable(EnumName(type));
        EXPECT_EQ(factory->SpareCount(type, key), std::min(lacking, 12)) << qPrintable(EnumName(type));
    }

    // The cells that meet their first card with a layer take a spare while there is one.
    QHash<LayerType, int> sparesBefore, holdersBefore, madeBefore;
    for (const LayerType type : {LayerType::Count, LayerType::Type}) {
        sparesBefore[type] = factory->SpareCount(type, key);
        holdersBefore[type] = Holders(page, type);
        madeBefore[type] = LayersMade(type);
    }
    page->ListView()->ScrollToIndex(36);
    QHash<int, QString> expected;
    for (const int index : CardsByIndex(page).keys()) {
        expected.insert(index, Await(page->GetCollectibleModelAtIndex(index))->Id());
    }
    ASSERT_TRUE(StepUntil(
        [&] {
            const QHash<int, Ref<CollectibleController>> shown = CardsByIndex(page);
            return std::ranges::all_of(expected.keys(), [&](int index) {
                return shown.value(index) && shown.value(index)->GetModel()->Id() == expected.value(index);
            });
        },
        5s));
    int gainedInAll = 0;
    for (const LayerType type : {LayerType::Count, LayerType::Type}) {
        const int gained = Holders(page, type) - holdersBefore[type];
        gainedInAll += gained;
        EXPECT_EQ(LayersMade(type) - madeBefore[type], std::max(0, gained - sparesBefore[type]))
            << qPrintable(EnumName(type)) << " gained by " << gained;
        EXPECT_EQ(factory->SpareCount(type, key), std::max(0, sparesBefore[type] - gained))
            << qPrintable(EnumName(type));
    }
    EXPECT_GT(gainedInAll, 0) << "the jump meets cards with layers in cells without";
}

// The page makes its spares one a frame, and only in a frame that is drawn anyway and in which its grid
// neither moves nor builds a card.
TEST_F(CollectionPageLayersTest, APageMakesItsSparesOnlyInDrawnFramesInWhichItsGridNeitherMovesNorBuilds) {
    // Made but not shown, the window has changes to draw only when the test asks for a frame to be drawn.
    Engine::Window()->create();
    ASSERT_NO_FATAL_FAILURE(ShowLoaded());
    int built = 0;
    page->OnCollectibleCreated.Add(Lifetime::Forever(), [&](auto) { ++built; });
    // A frame with a change waiting to be drawn; says how many spares it made.
    const auto drawnFrame = [&] {
        const int before = Spares();
        Engine::Window()->requestUpdate();
        StepFrames();
        return Spares() - before;
    };

    // Away from the grid's ends, where it would spring back.
    page->ListView()->ScrollToIndex(36);
    StepFrames(2);
    ASSERT_TRUE(StepUntil([&] { return AllLoaded(CardsByIndex(page)); }, 20s));

    // While the grid glides, slowly enough that no cell changes, none is made; once it stops, one a frame.
    const Ref<ScrollRect> scroll = page->ListView()->Object()->GetComponentInChildren<ScrollRect>();
    ASSERT_TRUE(scroll);
    for (int frame = 0; frame < 10; ++frame) {
        scroll->SetVelocity({0, 15});
        EXPECT_EQ(drawnFrame(), 0) << "made while the grid moves, in its frame " << frame;
    }
    scroll->StopMovement();
    // A request to draw may be met before the frame ends, which then makes none.
    int madeAtRest = 0;
    for (int frame = 0; frame < 5; ++frame) {
        const int made = drawnFrame();
        EXPECT_LE(made, 1) << "one a frame, at rest in its frame " << frame;
        madeAtRest += made;
    }
    EXPECT_GT(madeAtRest, 0) << "made in none of the frames at rest";

    // A jump builds the cells that change over a few frames: none of those frames makes a spare.
    page->ListView()->ScrollToIndex(72);
    int madeInAll = 0;
    bool builtAny = false;
    for (int frame = 0; frame < 30; ++frame) {
        const int builtBefore = built;
        const int made = drawnFrame();
        builtAny = builtAny || built > builtBefore;
        EXPECT_FALSE(made > 0 && built > builtBefore) << "made in a frame that built, its frame " << frame;
        madeInAll += made;
    }
    EXPECT_TRUE(builtAny);
    EXPECT_GT(madeInAll, 0) << "made in none of the frames at rest after the jump";

    // A page closed while its cells still lack layers makes none after.
    factory->ClearViewPool(1);
    page->ListView()->ScrollToIndex(0);
    StepFrames(2);
    Vexlin::Destroy(page->Object());
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(drawnFrame(), 0) << "made for a closed page, in its frame " << frame;
    }
}

TEST_F(CollectionPageTest, ACellThatMovesOnBeforeItsTurnGivesBackTheCardItKeptAndShowsOnlyItsNewOne) {
    const Ref<CollectionListController> page = LoadShown();
    ASSERT_TRUE(page);
    const int made = int(root->GetComponentsInChildren<CollectibleController>(Inactive::Include).size());
    const auto cards = [&] {
        return int(root->GetComponentsInChildren<CollectibleController>(Inactive::Include).size());
    };

    // Two jumps in one frame within the page at hand: the cells still waiting for their turn after the first
    // wait for the cards of the second, in the card they kept, and no card of the first stays.
    page->ListView()->ScrollToIndex(36);
    page->ListView()->ScrollToIndex(48);
    QHash<int, QString> expected;
    for (const int index : CardsByIndex(page).keys()) {
        expected.insert(index, Await(page->GetCollectibleModelAtIndex(index))->Id());
    }
    ASSERT_GE(expected.size(), 6) << "more cells than a frame builds";
    const auto showsExpected = [&] {
        const QHash<int, Ref<CollectibleController>> shown = CardsByIndex(page);
        return std::ranges::all_of(expected.keys(), [&](int index) {
            return shown.value(index) && shown.value(index)->GetModel()->Id() == expected.value(index);
        });
    };
    ASSERT_TRUE(StepUntil(showsExpected, 5s));
    StepFrames();
    EXPECT_EQ(cards(), made)
        << "every cell built its new card into the one it kept; none was made or left over";

    // A jump and at once another past the pages at hand: every cell shows its stand-by look until its card
    // comes, whether it had been built for the first jump or was still waiting with its old card.
    page->ListView()->ScrollToIndex(12);
    page->ListView()->ScrollToIndex(600);
    for (int frame = 0; frame < 2; ++frame) {
        for (const auto& [index, card] : CardsByIndex(page).asKeyValueRange()) {
            EXPECT_FALSE(card) << "cell of " << index << " after " << frame << " frames";
        }
        StepFrames();
    }
    EXPECT_TRUE(StepUntil([&] { return AllLoaded(CardsByIndex(page)); }, 20s));
    StepFrames();
    EXPECT_EQ(cards(), made) << "the kept cards went back to the pool and came out of it again";
}

TEST_F(CollectionPageTest, CellsWaitingForTheirPageGiveItUpAsTheyMoveOnOrThePageCloses) {
    const Ref<CollectionListController> page = LoadShown();
    ASSERT_TRUE(page);

    sandbox.HoldNext(CollectibleService::BinderFindEndpoint);
    page->ListView()->ScrollToIndex(600);
    StepUntilHeld();
    page->ListView()->ScrollToIndex(0);
    EXPECT_TRUE(StepUntil([&] { return sandbox.HeldAnswerCount() == 0; }, 5s))
        << "nobody waits for the page any more, and its transfer is aborted";
    EXPECT_TRUE(StepUntil([&] { return AllLoaded(CardsByIndex(page)); }, 20s)) << "the cards at hand show";

    sandbox.HoldNext(CollectibleService::BinderFindEndpoint);
    page->ListView()->ScrollToIndex(600);
    StepUntilHeld();
    Destroy(root->FindDescendant("Shown"));
    StepFrames();
    EXPECT_TRUE(StepUntil([&] { return sandbox.HeldAnswerCount() == 0; }, 5s))
        << "the closed page's transfer too";
}

TEST_F(CollectionPageTest, ACellAskedAgainWhileItWaitsForItsPageKeepsItsNewCardWhenThePageComes) {
    const Ref<CollectionListController> page = LoadShown();
    ASSERT_TRUE(page);
    const int atHand = CardsByIndex(page).keys().first();

    sandbox.HoldNext(CollectibleService::BinderFindEndpoint);
    page->ListView()->ScrollToIndex(600);
    StepUntilHeld();
    // A cell of its own, beside the grid's, so that only the helper fills it.
    const Ref<SceneObject> cell = Instantiate("Item {}", Ref<QObject>(root));
    page->Helper()->CollectibleReadyToDisplay(cell, 601, std::nullopt);
    StepFrames();
    EXPECT_FALSE(cell->GetComponentInChildren<CollectibleController>()) << "it waits for the held page";
    page->Helper()->CollectibleReadyToDisplay(cell, atHand, std::nullopt);
    ASSERT_TRUE(StepUntil([&] { return bool(cell->GetComponentInChildren<CollectibleController>()); }, 5s));
    const Ref<CollectibleController> card = cell->GetComponentInChildren<CollectibleController>();

    sandbox.ReleaseAnswers();
    EXPECT_TRUE(
        StepUntil([&] { return sandbox.HeldAnswerCount() == 0 && AllLoaded(CardsByIndex(page)); }, 20s))
        << "the grid's cells still wanted the page";
    StepFrames(3);
    EXPECT_EQ(cell->GetComponentsInChildren<CollectibleController>().size(), 1);
    EXPECT_EQ(cell->GetComponentInChildren<CollectibleController>().Get(), card.Get())
        << "the wait that the cell gave up builds nothing over its new card";
    EXPECT_EQ(page->Helper()->GetIndexFromController(card), atHand);
}

// Taking a page's cards down ends its helper's token until the page loads again: a cell that asks meanwhile,
// for a card at hand or one whose page must come, is given up as the cells before it were.
TEST_F(CollectionPageTest, ACellThatAsksOnceThePagesCardsAreTakenDownShowsNothingAndTheListStaysFound) {
    const Ref<CollectionListController> page = LoadShown();
    ASSERT_TRUE(page);
    const int atHand = CardsByIndex(page).keys().first();

    page->DestroyCollectibles();
    const Ref<SceneObject> cell = Instantiate("Item {}", Ref<QObject>(root));
    const Ref<SceneObject> waiting = Instantiate("Item {}", Ref<QObject>(root));
    page->Helper()->CollectibleReadyToDisplay(cell, atHand, std::nullopt);
    page->Helper()->CollectibleReadyToDisplay(waiting, 601, std::nullopt);
    StepTime(1s);
    EXPECT_FALSE(cell->GetComponentInChildren<CollectibleController>());
    EXPECT_FALSE(waiting->GetComponentInChildren<CollectibleController>());
    EXPECT_EQ(page->Helper()->DataFetched(), true);

    page->ReloadCollectibles(false);
    EXPECT_TRUE(StepUntil([&] { return AllLoaded(CardsByIndex(page)); }, 20s)) << "the page loads again";
}

TEST_F(CollectionPageTest, TapsReachOnlyTheCardACellShowsAndACellWithoutOneShowsItsStandByLook) {
    const Ref<CollectionListController> page = LoadShown();
    ASSERT_TRUE(page);
    const auto grid = page->Object()->FindDescendant("CollectionGrid")->GetComponent<AutoScrollView>();
    QList<Ref<CollectibleController>> tapped;
    page->SetCollectibleTappedHandler({Lifetime::Forever(), [&](Ref<CollectibleController> card) {
                                           tapped << card;
                                           return Task<bool>::Completed(true);
                                       }});
    int flips = 0;
    page->FlipEvent.Add(Lifetime::Forever(), [&] { ++flips; });

    const auto shownIn = [&](const Ref<SceneObject>& attach) { return ShownIn(page, attach); };
    const auto nameOf = [](const Ref<CollectibleController>& card) {
        return card->GetModel() ? card->GetModel()->Id().toStdString() : std::string("a pooled card");
    };
    const auto listens = [](const Ref<CollectibleController>& card) {
        const Ref<DisplayableItems::DisplayableItemView> view = card->ItemView();
        const Ref<InteractableTrigger> trigger = view ? view->Trigger() : Ref<InteractableTrigger>();
        return trigger ? std::pair(trigger->property("doubleClick").toBool(),
                                   trigger->property("longPress").toBool())
                       : std::pair(false, false);
    };
    // Each cell of the grid shows its stand-by look exactly while no card is shown in it, a card kept for the
    // cell's next one included; the cards shown take taps and listen for double taps and long presses, and no
    // other card does.
    const auto checkCells = [&](const std::string& when) {
        QSet<CollectibleController*> shown;
        for (const Ref<AutoScrollCell>& cell : grid->Cells()) {
            if (!cell->IsActive() || cell->Index() == AutoScrollCell::NoItem) {
                continue;
            }
            const Ref<SceneObject> attach = cell->GetAttachPoint()->Object();
            const Ref<CollectibleController> card = shownIn(attach);
            EXPECT_EQ(attach->Child(0)->IsActive(), !card)
                << "the stand-by look of " << cell->Index() << when;
            shown.insert(card.Get());
        }
        for (const Ref<CollectibleController>& card :
             root->GetComponentsInChildren<CollectibleController>(Inactive::Include)) {
            const bool expected = shown.contains(card.Get());
            EXPECT_EQ(listens(card), std::pair(expected, expected)) << nameOf(card) << when;
            EXPECT_EQ(bool(card->OnTap), expected) << nameOf(card) << when;
        }
    };
    // A tap, a long press and a double tap on the card in the middle of the grid.
    const auto touchMiddle = [&](const std::string& when) {
        const Vector2 middle = Hands::CentreOf(grid->Object());
        const Ref<AutoScrollCell> cell = *std::ranges::min_element(grid->Cells(), {}, [&](const auto& each) {
            return each->IsActive() && each->Index() != AutoScrollCell::NoItem
                       ? (Hands::CentreOf(each->Object()) - middle).Magnitude()
                       : std::numeric_limits<float>::max();
        });
        const Ref<CollectibleController> card = shownIn(cell->GetAttachPoint()->Object());
        ASSERT_TRUE(card) << when;
        const Vector2 centre = Hands::CentreOf(card->ItemView()->Object());
        tapped.clear();
        hands.Tap(centre);
        StepTime(0.5s);
        const int flipsBefore = flips;
        hands.Press(centre);
        StepTime(0.7s);
        hands.Release();
        StepTime(0.5s);
        hands.Tap(centre);
        hands.Tap(centre);
        StepTime(0.5s);
        ASSERT_EQ(tapped.size(), 1) << "one tap; the long press and the double tap are none" << when;
        EXPECT_EQ(tapped.first().Get(), card.Get()) << when;
        EXPECT_EQ(card->GetModel()->Id(), Await(page->GetCollectibleModelAtIndex(cell->Index()))->Id())
            << when;
        EXPECT_EQ(flips, flipsBefore + 1) << when;
    };
    checkCells(" before");
    touchMiddle(" before");

    struct Case {
        std::string what;
        std::function<void()> move;
    };
    // The grid keeps a row of cells above the viewport's top one: with the third row at the top, its cells
    // are a row on from the first. A row moved on takes cards at hand, built into the cards its cells had.
    const Ref<SceneObject> shownPage = root->FindDescendant("Shown");
    const QList<Case> cases{
        {"a row on", [&] { page->ListView()->ScrollToIndex(6); }},
        {"a row back", [&] { page->ListView()->ScrollToIndex(3); }},
        {"a row on while the page is hidden",
         [&] {
             shownPage->SetActive(false);
             page->ListView()->ScrollToIndex(6);
             shownPage->SetActive(true);
         }},
        {"a jump within the page at hand", [&] { page->ListView()->ScrollToIndex(36); }},
        {"two jumps in one frame",
         [&] {
             page->ListView()->ScrollToIndex(12);
             page->ListView()->ScrollToIndex(48);
         }},
        {"a jump past the pages at hand", [&] { page->ListView()->ScrollToIndex(600); }},
        {"a jump past the pages at hand and back while the cells wait for their page",
         [&] {
             page->ListView()->ScrollToIndex(900);
             page->ListView()->ScrollToIndex(0);
         }},
    };
    const auto indices = [&] {
        QList<int> shown;
        for (const Ref<AutoScrollCell>& cell : grid->Cells()) {
            if (cell->IsActive() && cell->Index() != AutoScrollCell::NoItem) {
                shown << cell->Index();
            }
        }
        return shown;
    };
    for (const Case& step : cases) {
        const std::string when = " in " + step.what;
        const QList<int> before = indices();
        step.move();
        ASSERT_NE(indices(), before) << "the move moves cells on" << when;
        checkCells(when + ", at once");
        for (int frame = 0; frame < 3; ++frame) {
            StepFrames();
            checkCells(when + ", after " + std::to_string(frame + 1) + " frames");
        }
        ASSERT_TRUE(StepUntil([&] { return AllLoaded(CardsByIndex(page)); }, 20s)) << when;
        checkCells(when + ", once loaded");
        touchMiddle(when);
        checkCells(when + ", after the touches");
    }
}

// A listener of the grid that throws as a cell moves on keeps the grid from asking for the cell's next card,
// which the cell's stand-by look waits for: the frame's end settles the look all the same.
TEST_F(CollectionPageTest, ACellWhoseNextCardIsNeverAskedForShowsItsStandByLookByTheFramesEnd) {
    const Ref<CollectionListController> page = LoadShown();
    ASSERT_TRUE(page);
    const auto grid = page->Object()->FindDescendant("CollectionGrid")->GetComponent<AutoScrollView>();
    const Subscription throwing = grid->CellActivated.Add(grid.Get(), [](const Ref<AutoScrollCell>&, int) {
        throw std::runtime_error("a listener's own fault");
    });
    EXPECT_THROW(page->ListView()->ScrollToIndex(6), std::runtime_error);
    grid->CellActivated.Remove(throwing);
    StepFrames();
    int withoutCard = 0;
    for (const Ref<AutoScrollCell>& cell : grid->Cells()) {
        if (cell->IsActive() && cell->Index() != AutoScrollCell::NoItem) {
            const Ref<SceneObject> attach = cell->GetAttachPoint()->Object();
            const bool hasCard = bool(ShownIn(page, attach));
            withoutCard += hasCard ? 0 : 1;
            EXPECT_EQ(attach->Child(0)->IsActive(), !hasCard) << "the stand-by look of " << cell->Index();
        }
    }
    EXPECT_EQ(withoutCard, 1) << "the cell that moved on, and it alone, lost its card";
}

TEST_F(CollectionPageTest, APageClosedWhileItsCardsLoadCancelsTheLoadAndTheLateAnswerBuildsNothing) {
    sandbox.HoldNext(CollectibleService::BinderFindEndpoint);
    Load(Page("Closed"));
    StepUntilHeld();
    Destroy(root->FindDescendant("Closed"));
    StepFrames();
    EXPECT_TRUE(StepUntil([&] { return sandbox.HeldAnswerCount() == 0; }, 5s)) << "the transfer is aborted";
    sandbox.ReleaseAnswers();
    StepTime(1s);
    EXPECT_FALSE(AnyCardBuilt());

    root->FindDescendant("Shown")->SetActive(true);
    Load(Page("Shown"));
    EXPECT_TRUE(StepUntil([&] { return AnyCardBuilt(); }, 10s)) << "a page that stays builds its cards";
}

} // namespace
} // namespace Vexlin::Testing
