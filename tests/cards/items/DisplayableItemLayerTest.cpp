/*
 * Builds items with lists of layer types and checks what their layers show: counts, tags, badges,
 * selection controls and looks. An item comes from the factory inherited from the stage, takes its
 * layers from the layer factory and gives them back when destroyed, so later items can receive the
 * same objects. Many tests therefore compare an item rebuilt in place, or taken from the pool,
 * with one created for the same card. Some tests near the end work on single layers without an
 * item, for the rules by which a layer shows its widgets and puts off its refreshes inside a
 * batch.
 */
#include "engine/records/Json.h"
#include "tests/cards/items/ItemProbeStage.h"
#include "ui/design/theme/Theme.h"

namespace Vexlin::Testing {
namespace {

class DisplayableItemLayerTest : public ItemProbeStage {
protected:
    // The edit runs last, after the layer types are in, so it can change whatever the build reads.
    // A frame is stepped before the item is returned, so callers can look at its layers straight
    // away.
    Ref<ItemProbeController> Create(const std::shared_ptr<ItemProbeModel>& model, QList<LayerType> layers,
                                    const std::function<void(DisplayableItemCreationData&)>& edit = {}) {
        auto data = std::make_shared<DisplayableItemCreationData>();
        data->LayerTypes = std::move(layers);
        if (edit) {
            edit(*data);
        }
        const Ref<ItemProbeController> item = factory->Create(model, data, root);
        StepFrames();
        return item;
    }

    /// A card of that many copies with a parallel, "Ruby".
    static std::shared_ptr<ItemProbeModel> RubyCard(const QString& id, int owned) {
        // Two copies, as the tests here pass, are enough for a count to show; one copy is not.
        auto card = std::make_shared<ItemProbeModel>(id, owned);
        card->parallel = std::make_shared<Collectibles::ParallelModel>(
            FromJson<Collectibles::ParallelDTO>(R"({"id": "p1", "name": "Ruby", "abbr": "RBY"})"), 0);
        return card;
    }

    // False covers two cases, an object that is not there and one hidden by itself or by an
    // ancestor; a test that must tell them apart asks the layer controller as well.
    static bool Shows(const Ref<ItemProbeController>& item, const QString& name) {
        const Ref<SceneObject> found = item->Object()->FindDescendant(name);
        return found && found->IsActiveInTree();
    }

    /// The second item, which took the first one's remove layer, shows no count and no parallel of the first
    /// (one of two, with a parallel), and a removal through the layer reaches it alone.
    static void ExpectNothingOfTheFirstItem(const Ref<ItemProbeController>& second,
                                            const Ref<DisplayableItemRemoveLayer>& remove,
                                            const int& firstRemoves, int& secondRemoves) {
        EXPECT_FALSE(second->LayerController()->GetLayer(LayerType::Count));
        EXPECT_FALSE(Shows(second, "CountText"));
        EXPECT_FALSE(Shows(second, "ParallelBadge"));
        // The handler writes through a reference to the caller's counter and has no end of its
        // own, so that counter has to outlive the item's use in the test.
        second->OnRemove.Add(Lifetime::Forever(), [&secondRemoves](auto) { ++secondRemoves; });
        // A layer still bound to its first item would raise that item's event here. The first
        // counter is passed by reference so that it is read after this call, not as it stood when
        // the helper was entered.
        remove->HandleRemove();
        EXPECT_EQ(firstRemoves, 0);
        EXPECT_EQ(secondRemoves, 1);
    }

    // The placeholder for a missing object or label keeps it apart from a label with empty text,
    // and makes a failed comparison say which it was.
    static QString TextOf(const Ref<ItemProbeController>& item, const QString& name) {
        const Ref<SceneObject> found = item->Object()->FindDescendant(name);
        const Ref<TextItem> label = found ? found->GetComponent<TextItem>() : Ref<TextItem>();
        return label ? label->Text() : QString("(none)");
    }
};

TEST_F(DisplayableItemLayerTest, AnOwnedCardShowsItsCountStatusAndBoostAndNoNeedMark) {
    auto owned = std::make_shared<ItemProbeModel>("c1", 3);
    owned->availability = "sold_out";
    owned->boost = "1.5";
    const QList<LayerType> layers{LayerType::Count, LayerType::Status, LayerType::Boost, LayerType::Need};
    const Ref<ItemProbeController> item = Create(owned, layers);
    const Ref<DisplayableItemLayerController> controller = item->LayerController();
    // The list holds the types that were built, not those asked for: Need was requested, but a
    // card with three copies has no use for it.
    EXPECT_EQ(controller->LayerTypes(),
              QList<LayerType>({LayerType::Count, LayerType::Status, LayerType::Boost}));
    EXPECT_EQ(TextOf(item, "CountText"), "3");
    EXPECT_TRUE(Shows(item, "SoldOut"));
    EXPECT_FALSE(Shows(item, "ForSale"));
    EXPECT_EQ(TextOf(item, "Boost"), "1.5x");
    EXPECT_FALSE(Shows(item, "HeatBadge"));
    EXPECT_FALSE(Shows(item, "NeedMark"));
    // The widgets sit on the item's attach points.
    EXPECT_TRUE(item->Object()->FindDescendant("TopRight")->FindDescendant("CountText"));
    factory->Destroy(item);

    const Ref<ItemProbeController> unowned =
        Create(std::make_shared<ItemProbeModel>("c2", 0), layers, [](auto& d) { d.ShowNotOwned = true; });
    // The pool hands the same item out again, so anything left of the first card's count would
    // show in the checks below.
    EXPECT_EQ(unowned, item);
    EXPECT_TRUE(Shows(unowned, "NeedMark"));
    EXPECT_TRUE(unowned->GetView()->IsDisabled());
    EXPECT_FALSE(unowned->LayerController()->GetLayer(LayerType::Count));
    EXPECT_FALSE(Shows(unowned, "CountText"));
}

TEST_F(DisplayableItemLayerTest, TheCountFollowsTheLimitsAndAListedTypeIsBuiltOnce) {
    struct Case {
        int owned;
        std::optional<int> instanceLimit;
        std::optional<int> overrideLimit;
        bool counted;
        int selectionMax;
    };
    // Three copies under an instance limit of 1 show no count and let one be selected. Five under
    // a limit of 2 show the count 5 and let two be selected. In the last case the override of 4
    // raises the selection to 4, above the three copies owned, but does not bring the count back.
    for (const Case test : {Case{3, 1, {}, false, 1}, Case{5, 2, {}, true, 2}, Case{3, 1, 4, false, 4}}) {
        const Ref<ItemProbeController> item = Create(std::make_shared<ItemProbeModel>("c", test.owned),
                                                     {LayerType::Count, LayerType::Selection}, [&](auto& d) {
                                                         d.SelectionInstanceLimit = test.instanceLimit;
                                                         d.SelectionOverrideLimit = test.overrideLimit;
                                                     });
        const auto layers = item->LayerController();
        EXPECT_EQ(bool(layers->GetLayer(LayerType::Count)), test.counted) << test.owned;
        if (test.counted) {
            EXPECT_EQ(TextOf(item, "CountText"), QString::number(test.owned));
        }
        EXPECT_EQ(layers->GetLayer<DisplayableItemSelectionLayer>(LayerType::Selection)->MaxCount(),
                  test.selectionMax);
        factory->Destroy(item);
    }
    // Announced before the build that reports it. The type listed twice then yields one layer and
    // one entry.
    ExpectProblem("Multiple layers of same type set! [Count]");
    const Ref<ItemProbeController> twice =
        Create(std::make_shared<ItemProbeModel>("c", 4), {LayerType::Count, LayerType::Count});
    EXPECT_EQ(twice->LayerController()->LayerTypes(), QList<LayerType>{LayerType::Count});
}

TEST_F(DisplayableItemLayerTest, TheSelectionLayerCountsWithinItsMaximum) {
    const Ref<ItemProbeController> item =
        Create(std::make_shared<ItemProbeModel>("c", 3), {LayerType::Selection});
    const auto selection = item->LayerController()->GetLayer<DisplayableItemSelectionLayer>();
    QList<std::pair<int, int>> heard;
    item->OnSelectionChanged.Add(Lifetime::Forever(), [&](Ref<DisplayableItemController>, int amount,
                                                          int total) { heard.append({amount, total}); });
    EXPECT_TRUE(Shows(item, "SelectionAdd"));
    EXPECT_FALSE(Shows(item, "SelectionControls"));
    selection->Add();
    EXPECT_FALSE(Shows(item, "SelectionAdd"));
    EXPECT_TRUE(Shows(item, "SelectionControls"));
    // Add has made the count 1, so these take it to 2, 3 and then nowhere: the maximum is the
    // three copies owned, as no limit is set.
    selection->OnIncrement();
    selection->OnIncrement();
    selection->OnIncrement();
    EXPECT_EQ(selection->CurrentCount(), 3);
    const auto plus = item->Object()->FindDescendant("SelectionPlus")->GetComponent<Button>();
    EXPECT_FALSE(plus->IsInteractable());
    selection->Remove();
    // Pairs of change and new total. The increment at the maximum reports nothing, and Remove
    // reports the whole drop in one step, -3 down to 0.
    EXPECT_EQ(heard, (QList<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {-3, 0}}));

    selection->ForceSetBlocked(true);
    // The forced update to 2 reaches no listener: the list heard stays at four entries. The
    // blocked mark replaces the add, remove and counting controls, whatever the count.
    selection->ForceUpdate(2, false);
    EXPECT_TRUE(Shows(item, "SelectionBlocked"));
    EXPECT_FALSE(Shows(item, "SelectionControls"));
    EXPECT_FALSE(Shows(item, "SelectionAdd"));
    EXPECT_FALSE(Shows(item, "SelectionRemove"));
    EXPECT_EQ(heard.size(), 4);
}

TEST_F(DisplayableItemLayerTest, TheUpgradeLayerSwitchesTheLookAndHidesTheParallel) {
    auto card = std::make_shared<ItemProbeModel>("c", 1);
    card->parallel = std::make_shared<Collectibles::ParallelModel>(
        FromJson<Collectibles::ParallelDTO>(
            R"({"id": "p1", "name": "Ruby", "abbr": "RBY", "color": 16711680})"),
        0);
    const Ref<ItemProbeController> item = Create(card, {LayerType::Parallel, LayerType::Upgrade});
    const auto layers = item->LayerController();
    // Whether a parallel layer is built depends on the running bundle, so the test asks the
    // configuration rather than fixing one answer.
    const bool improved = GameConfig::HasCollectionImprovementsFor(GameConfig::Bundle());
    EXPECT_EQ(bool(layers->GetLayer(LayerType::Parallel)), improved);
    // An item that cannot be upgraded still takes the slab look, since its upgrade layer is on.
    EXPECT_TRUE(Shows(item, "Slab"));
    EXPECT_FALSE(Shows(item, "UpgradeBadge"));
    layers->EnableLayer(LayerType::Upgrade, false);
    EXPECT_FALSE(Shows(item, "Slab"));
    // This card cannot be upgraded, so no upgrade badge of its own comes and goes; the notices of
    // one are given by hand below.
    if (improved) {
        EXPECT_EQ(TextOf(item, "ParallelAbbreviation"), "RBY");
        EXPECT_TRUE(Shows(item, "ParallelBadge"));
        // While the upgrade badge shows, the parallel does not.
        layers->OnUpgradeLayerChangeVisible(true);
        EXPECT_FALSE(Shows(item, "ParallelBadge"));
        layers->OnUpgradeLayerChangeVisible(false);
        EXPECT_TRUE(Shows(item, "ParallelBadge"));
    }
}

TEST_F(DisplayableItemLayerTest, SwitchedLayersShowAsTheListNamesThemWhateverTheyWereBefore) {
    const QList<LayerType> all{LayerType::Count, LayerType::Parallel, LayerType::Upgrade};
    const auto ruby = RubyCard("c1", 2);
    const auto plain = std::make_shared<ItemProbeModel>("c2", 5);
    const Ref<ItemProbeController> item = Create(ruby, all);
    const bool improved = GameConfig::HasCollectionImprovementsFor(GameConfig::Bundle());
    // A layer shows when its item's last build made it and the last list names it, with what the card calls
    // for.
    const auto expectShown = [&](const ItemProbeModel& card, const QList<LayerType>& built,
                                 const QList<LayerType>& on, const QString& when) {
        // The controller's own answer is checked first: a layer that was built is enabled exactly
        // when the last list names it. The widgets are checked after that, and need the layer to
        // be built as well.
        const auto layers = item->LayerController();
        for (const LayerType type : layers->LayerTypes()) {
            EXPECT_EQ(layers->GetLayer(type)->IsEnabled(), on.contains(type)) << qPrintable(when);
        }
        // A type in the list that the build left out shows nothing. At step 4 the list {Upgrade,
        // Parallel} meets a plain card built with Upgrade and Count: the slab shows, the count is
        // switched off, and there is no parallel layer to switch on.
        const auto shows = [&](LayerType type) { return built.contains(type) && on.contains(type); };
        EXPECT_EQ(Shows(item, "CountText"), shows(LayerType::Count)) << qPrintable(when);
        if (shows(LayerType::Count)) {
            EXPECT_EQ(TextOf(item, "CountText"), QString::number(card.owned)) << qPrintable(when);
        }
        EXPECT_EQ(Shows(item, "Slab"), shows(LayerType::Upgrade)) << qPrintable(when);
        EXPECT_EQ(Shows(item, "ParallelBadge"), improved && card.parallel && shows(LayerType::Parallel))
            << qPrintable(when);
    };
    // Each list after the one before, and again after a rebuild in place, as a grid switches the layers of
    // every card it builds: the rebuilds take the same card, another, and other flags, as a card that moves
    // between grids does, some of them right after a list that had the upgrade layer on.
    struct Build {
        std::shared_ptr<ItemProbeModel> card;
        QList<LayerType> layers;
    };
    // Seven lists run against these five rebuilds, so steps 5 and 6 take the first two rebuilds
    // again.
    const QList<Build> rebuilds{{ruby, {LayerType::Count, LayerType::Parallel}},
                                {plain, all},
                                {ruby, all},
                                {plain, {LayerType::Upgrade, LayerType::Count}},
                                {plain, {LayerType::Count}}};
    const QList<QList<LayerType>> lists{all,
                                        {},
                                        {},
                                        {LayerType::Count},
                                        {LayerType::Upgrade, LayerType::Parallel},
                                        {LayerType::Upgrade, LayerType::Parallel},
                                        all};
    // What the item was built from most recently. The first check of a step still needs the
    // previous step's build, so this changes after that check and not at the top of the loop.
    Build last{ruby, all};
    for (qsizetype step = 0; step < lists.size(); ++step) {
        const QString when = QString("list %1").arg(step);
        item->LayerController()->SetEnabledLayers(lists[step]);
        StepFrames();
        expectShown(*last.card, last.layers, lists[step], when);
        last = rebuilds[step % rebuilds.size()];
        auto data = std::make_shared<DisplayableItemCreationData>();
        data->LayerTypes = last.layers;
        ASSERT_TRUE(factory->Rebuild(item, last.card, data));
        StepFrames();
        // A rebuild leaves its layers all switched on, whatever the list before it said, hence the
        // full list as the one in force. The step's list is then applied again, since it must act
        // on the new build although the item has seen it before.
        expectShown(*last.card, last.layers, all, when + ", rebuilt");
        item->LayerController()->SetEnabledLayers(lists[step]);
        StepFrames();
        expectShown(*last.card, last.layers, lists[step], when + ", rebuilt and switched");
    }
}

TEST_F(DisplayableItemLayerTest, PooledLayersKeepNothingOfTheirLastItem) {
    const auto first = RubyCard("c1", 2);
    const QList<LayerType> layers{LayerType::Count, LayerType::Remove, LayerType::Parallel};
    const Ref<ItemProbeController> item = Create(first, layers);
    int removes = 0;
    item->OnRemove.Add(Lifetime::Forever(), [&](auto) { ++removes; });
    const auto remove = item->LayerController()->GetLayer<DisplayableItemRemoveLayer>();
    factory->Destroy(item);

    // The layers go back with the item and the same remove layer comes out again, now under a card
    // with one copy, no parallel and another size, so that each difference shows up if something
    // of the first item sticks.
    const Ref<ItemProbeController> second = Create(std::make_shared<ItemProbeModel>("c2", 1), layers,
                                                   [](auto& d) { d.Size = Templates::TemplateSize::Normal; });
    EXPECT_EQ(second->LayerController()->GetLayer<DisplayableItemRemoveLayer>(), remove);
    EXPECT_TRUE(Shows(second, "RemoveNormal"));
    EXPECT_FALSE(Shows(second, "RemoveThumb"));
    int secondRemoves = 0;
    ExpectNothingOfTheFirstItem(second, remove, removes, secondRemoves);
}

TEST_F(DisplayableItemLayerTest, AnItemRebuiltInPlaceKeepsTheLayersItStillShowsAndNothingOfItsLastItem) {
    const auto first = RubyCard("c1", 2);
    const QList<LayerType> layers{LayerType::Count, LayerType::Remove, LayerType::Parallel};
    auto data = std::make_shared<DisplayableItemCreationData>();
    data->LayerTypes = layers;
    const Ref<ItemProbeController> item = Create(first, layers);
    int removes = 0;
    item->OnRemove.Add(Lifetime::Forever(), [&](auto) { ++removes; });
    const auto remove = item->LayerController()->GetLayer<DisplayableItemRemoveLayer>();
    const auto count = item->LayerController()->GetLayer(LayerType::Count);
    ASSERT_TRUE(remove && count);

    // A badge that the next card shows too stays where it stands, its text changed: moving it out and in
    // again would make the renderer rebuild its whole scene.
    const Ref<SceneObject> corner = item->Object()->FindDescendant("TopRight");
    // The badge is the corner's direct child that has the count's text somewhere below it, for
    // that child is what a move in or out of the corner would take along.
    Ref<SceneObject> badge;
    for (const Ref<SceneObject>& child : corner->Children()) {
        if (child->FindDescendant("CountText")) {
            badge = child;
        }
    }
    ASSERT_TRUE(badge);
    const int place = badge->SiblingIndex();
    // parentChanged fires on a move out and again on a move back in, so a pair of moves that ends
    // where it began is still counted. Comparing parent and index alone would miss it.
    int moves = 0;
    QObject::connect(badge->Item(), &QQuickItem::parentChanged, [&moves] { ++moves; });
    ASSERT_TRUE(factory->Rebuild(item, std::make_shared<ItemProbeModel>("c1b", 3), data));
    StepFrames();
    EXPECT_EQ(item->LayerController()->GetLayer(LayerType::Count), count);
    EXPECT_EQ(TextOf(item, "CountText"), "3");
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(badge->Parent(), corner);
    EXPECT_EQ(badge->SiblingIndex(), place);

    // A layer that the next card does not show waits hidden where it stands, for a later card that shows it.
    ASSERT_TRUE(factory->Rebuild(item, std::make_shared<ItemProbeModel>("c2", 1), data));
    // c2 has one copy, so its count layer drops out of use. The badge is hidden and stays a child
    // of the corner, which the move count, still 0 after the next card, confirms.
    StepFrames();
    EXPECT_EQ(item->LayerController()->GetLayer<DisplayableItemRemoveLayer>(), remove);
    EXPECT_TRUE(remove->Object()->IsChildOf(item->Object()));
    EXPECT_FALSE(badge->IsActive());
    int secondRemoves = 0;
    // First and second are the same item here: the handler added for the first card must have gone
    // with the rebuild, or the first counter would rise along with the second.
    ExpectNothingOfTheFirstItem(item, remove, removes, secondRemoves);

    ASSERT_TRUE(factory->Rebuild(item, std::make_shared<ItemProbeModel>("c3", 5), data));
    StepFrames();
    EXPECT_EQ(item->LayerController()->GetLayer(LayerType::Count), count);
    EXPECT_EQ(TextOf(item, "CountText"), "5");
    EXPECT_TRUE(Shows(item, "CountText"));
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(badge->SiblingIndex(), place);
    // Parallel is listed although this card has none: the layer is built all the same and has
    // nothing to show.
    EXPECT_EQ(item->LayerController()->LayerTypes(), layers);

    // Given back, the item gives back the hidden layer too, and the next item from the pool shows nothing of
    // it.
    ASSERT_TRUE(factory->Rebuild(item, std::make_shared<ItemProbeModel>("c4", 1), data));
    StepFrames();
    // The count layer is hidden in the item at this point and is not in use for its card, so
    // giving back just the layers in use would leave it behind, to turn up under the pool's next
    // item.
    factory->Destroy(item);
    EXPECT_FALSE(count->Object()->IsChildOf(item->Object()));
    const Ref<ItemProbeController> next = Create(std::make_shared<ItemProbeModel>("c5", 1), layers);
    EXPECT_FALSE(next->LayerController()->GetLayer(LayerType::Count));
    EXPECT_FALSE(Shows(next, "CountText"));
    EXPECT_FALSE(count->Object()->IsChildOf(next->Object()));
}

TEST_F(DisplayableItemLayerTest, AnItemRebuiltInPlaceTakesItsLookOnceAfterAllItsLayers) {
    // The order matters to the test: with Upgrade last, two layers are built before the slab look
    // is called for.
    const QList<LayerType> slabbed{LayerType::Remove, LayerType::Count, LayerType::Upgrade};
    auto data = std::make_shared<DisplayableItemCreationData>();
    data->LayerTypes = slabbed;
    const Ref<ItemProbeController> item = Create(std::make_shared<ItemProbeModel>("c1", 2), slabbed);
    ASSERT_TRUE(Shows(item, "Slab"));
    const Ref<SceneObject> slab = item->Object()->FindDescendant("Slab");
    int switches = 0;
    // visibleChanged counts what the final state hides: an off and on within one rebuild ends
    // visible, but would leave 2 here.
    QObject::connect(slab->Item(), &QQuickItem::visibleChanged, [&switches] { ++switches; });

    // The next card takes the slab look too: the layers built before its upgrade layer do not switch it off
    // and on again on the way. Its kept layers still cover the item, which has grown in between.
    item->Item()->setSize({480, 640});
    ASSERT_TRUE(factory->Rebuild(item, std::make_shared<ItemProbeModel>("c2", 3), data));
    StepFrames();
    EXPECT_TRUE(Shows(item, "Slab"));
    EXPECT_EQ(TextOf(item, "CountText"), "3");
    EXPECT_EQ(switches, 0);
    // Each layer's rectangle is measured in the item's own coordinates; (0, 0, 480, 640) means
    // that it took the new size and did not keep that of the first build.
    for (const LayerType type : slabbed) {
        const QQuickItem* layer = item->LayerController()->GetLayer(type)->Object()->Item();
        EXPECT_EQ(layer->mapRectToItem(item->Item(), layer->boundingRect()), QRectF(0, 0, 480, 640))
            << qPrintable(EnumName(type));
    }

    auto standard = std::make_shared<DisplayableItemCreationData>();
    standard->LayerTypes = {LayerType::Remove, LayerType::Count};
    ASSERT_TRUE(factory->Rebuild(item, std::make_shared<ItemProbeModel>("c3", 4), standard));
    StepFrames();
    EXPECT_FALSE(Shows(item, "Slab"));
    // The one switch in both rebuilds together: the slab goes off when no layer calls for it any
    // more.
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(item->LayerController()->LayerTypes(), standard->LayerTypes);
}

TEST_F(DisplayableItemLayerTest, ALayerHiddenInPlaceKeepsItsPlaceAmongThoseShownLater) {
    ShowWindow();
    const QList<LayerType> layers{LayerType::Count, LayerType::Restricted, LayerType::Status};
    auto data = std::make_shared<DisplayableItemCreationData>();
    data->LayerTypes = layers;
    // Two numbers decide which of the two badges a card gets: 3 and 0 give the count alone, 1 and
    // 2 the restricted count alone, 4 and 1 both.
    const auto card = [](const QString& id, int count, int restricted) {
        auto model = std::make_shared<ItemProbeModel>(id, count);
        model->restricted = restricted;
        return model;
    };
    // The count first, then a card without it but with a restricted count, then one with both.
    const Ref<ItemProbeController> item = Create(card("c1", 3, 0), layers);
    ASSERT_TRUE(factory->Rebuild(item, card("c2", 1, 2), data));
    StepFrames();
    EXPECT_FALSE(Shows(item, "CountText"));
    EXPECT_TRUE(Shows(item, "RestrictedCount"));
    ASSERT_TRUE(factory->Rebuild(item, card("c3", 4, 1), data));
    StepFrames(2);
    const Ref<ItemProbeController> fresh = Create(card("c3", 4, 1), layers);
    StepFrames(2);
    // Reads the shown badges in the order of the corner's children. Hidden ones are passed over,
    // because a layer waiting in place still has its badge among them.
    const auto order = [](const Ref<ItemProbeController>& shown) {
        QStringList names;
        for (const Ref<SceneObject>& badge : shown->Object()->FindDescendant("TopRight")->Children()) {
            for (const QString& name : {"CountText", "RestrictedCount"}) {
                if (badge->IsActive() && badge->FindDescendant(name)) {
                    names.append(name);
                }
            }
        }
        return names;
    };
    // The count was hidden while the restricted count came in. Had it been added anew at the end
    // for c3, the order would be the reverse of this and of a fresh item's.
    EXPECT_EQ(order(item), QStringList({"CountText", "RestrictedCount"}));
    EXPECT_EQ(order(item), order(fresh));
    EXPECT_EQ(TextOf(item, "CountText"), "4");
    EXPECT_EQ(TextOf(item, "RestrictedCount"), "1");
    // Rectangles are taken relative to the item, so two items standing at different places in the
    // scene can be compared.
    const auto place = [](const Ref<ItemProbeController>& shown, const QString& name) {
        const QQuickItem* label = shown->Object()->FindDescendant(name)->Item();
        return label->mapRectToItem(shown->Item(), label->boundingRect());
    };
    EXPECT_EQ(place(item, "CountText"), place(fresh, "CountText"));
    EXPECT_EQ(place(item, "RestrictedCount"), place(fresh, "RestrictedCount"));
}

TEST_F(DisplayableItemLayerTest, AnItemRebuiltInPlaceShowsEachCardsLayersAsAFreshItemDoes) {
    ShowWindow();
    const QList<LayerType> standard{LayerType::Count, LayerType::Restricted, LayerType::Status,
                                    LayerType::Remove};
    const QList<LayerType> reordered{LayerType::Remove, LayerType::Status, LayerType::Restricted,
                                     LayerType::Count};
    struct Step {
        const char* name;
        int owned;
        int restricted;
        QString availability;
        QList<LayerType> list;
        // What the list asks for and what gets built differ: one copy builds no count and a
        // restricted number of 0 no restricted count, while the status layer is built even for an
        // empty availability.
        QList<LayerType> built;
    };
    // Each card after the one before, on one item rebuilt in place.
    const QList<Step> steps{
        {"first", 3, 1, "", standard, standard},
        {"same layers, another state", 4, 2, "sold_out", standard, standard},
        {"one fewer",
         1,
         1,
         "sold_out",
         standard,
         {LayerType::Restricted, LayerType::Status, LayerType::Remove}},
        {"two fewer", 1, 0, "", standard, {LayerType::Status, LayerType::Remove}},
        {"two more", 5, 2, "", standard, standard},
        {"another order", 2, 3, "sold_out", reordered, reordered},
        {"emptied", 2, 3, "", {}, {}},
        {"again", 6, 1, "", standard, standard},
    };
    const auto card = [](const Step& step) {
        auto model = std::make_shared<ItemProbeModel>(step.name, step.owned);
        model->restricted = step.restricted;
        model->availability = step.availability;
        return model;
    };
    // What the item shows of its layers: each shown badge in the tree's order, with its text and its place.
    const auto shown = [](const Ref<ItemProbeController>& item) {
        // A depth-first walk that notes an object before its children, so the strings come in tree
        // order and two items agree only if order, text and place all match. An object without a
        // text component gives an empty text.
        QStringList badges;
        const std::function<void(const Ref<SceneObject>&)> walk = [&](const Ref<SceneObject>& object) {
            const QString name = object->Name();
            if (object->IsActiveInTree() &&
                QStringList({"CountText", "RestrictedCount", "SoldOut", "RemoveThumb"}).contains(name)) {
                const Ref<TextItem> label = object->GetComponent<TextItem>();
                const QRectF place =
                    object->Item()->mapRectToItem(item->Item(), object->Item()->boundingRect());
                badges.append(QString("%1 '%2' at %3,%4")
                                  .arg(name, label ? label->Text() : QString())
                                  .arg(place.x())
                                  .arg(place.y()));
            }
            for (const Ref<SceneObject>& child : object->Children()) {
                walk(child);
            }
        };
        walk(item->Object());
        return badges;
    };
    const Ref<ItemProbeController> item = Create(card(steps[0]), steps[0].list);
    // Remembers the layer that each type was given. Entries stay through a step that drops the
    // type, so after the emptied step the one that follows must bring the same four layers back.
    QHash<LayerType, Ref<DisplayableItemLayer>> madeFor;
    for (const Step& step : steps) {
        auto data = std::make_shared<DisplayableItemCreationData>();
        data->LayerTypes = step.list;
        if (&step != &steps[0]) {
            ASSERT_TRUE(factory->Rebuild(item, card(step), data));
        }
        StepFrames(2);
        const Ref<DisplayableItemLayerController> controller = item->LayerController();
        EXPECT_EQ(controller->LayerTypes(), step.built) << step.name;
        // A layer of a type that the item showed before is the same layer again.
        for (const LayerType type : step.built) {
            const Ref<DisplayableItemLayer> layer = controller->GetLayer(type);
            ASSERT_TRUE(layer) << step.name;
            // A type not seen before falls back to the layer itself and passes, so a first
            // sighting is not a failure.
            EXPECT_EQ(layer, madeFor.value(type, layer)) << step.name << " " << qPrintable(EnumName(type));
            madeFor.insert(type, layer);
        }
        // The standard of comparison is an item created for the same card and list. It goes back
        // before the next step, so that one such item at a time stands beside the rebuilt one.
        const Ref<ItemProbeController> fresh = Create(card(step), step.list);
        EXPECT_EQ(shown(item), shown(fresh)) << step.name;
        factory->Destroy(fresh);
        StepFrames();
    }
}

// A list at rest makes count and type layers ahead; an item that takes one shows what an item whose layers
// were made for it shows, for its first card and for the cards rebuilt into it after.
TEST_F(DisplayableItemLayerTest, AnItemOnSpareLayersShowsWhatAnItemWithLayersMadeForItShows) {
    ShowWindow();
    const QList<LayerType> list{LayerType::Count, LayerType::Type};
    struct Step {
        const char* name;
        int owned;
        LayerTemplateTypes types;
    };
    const QList<Step> steps{
        {"first", 3, {LayerTemplateType::Video, LayerTemplateType::Award}},
        {"another count and kind", 5, {LayerTemplateType::Tilt}},
        {"neither", 1, {}},
        {"both again", 2, {LayerTemplateType::Paint, LayerTemplateType::Motion}},
    };
    const auto card = [](const Step& step) {
        auto model = std::make_shared<ItemProbeModel>(step.name, step.owned);
        model->types = step.types;
        return model;
    };
    // Each shown badge in the tree's order, with its text and its place on the item.
    const auto shown = [](const Ref<ItemProbeController>& item) {
        QStringList badges;
        const std::function<void(const Ref<SceneObject>&)> walk = [&](const Ref<SceneObject>& object) {
            if (object->IsActiveInTree() &&
                (object->Name() == "CountText" || object->Name().endsWith("Type"))) {
                const Ref<TextItem> label = object->GetComponent<TextItem>();
                const QRectF place =
                    object->Item()->mapRectToItem(item->Item(), object->Item()->boundingRect());
                badges.append(QString("%1 '%2' at %3,%4 %5x%6")
                                  .arg(object->Name(), label ? label->Text() : QString())
                                  .arg(place.x())
                                  .arg(place.y())
                                  .arg(place.width())
                                  .arg(place.height()));
            }
            for (const Ref<SceneObject>& child : object->Children()) {
                walk(child);
            }
        };
        walk(item->Object());
        return badges;
    };
    const Ref<DisplayableItemLayerFactory> layers = DisplayableItemLayerFactory::Instance();
    // Spares are kept by type and key, and the key is the item's to tell. An item without layers
    // is made just to ask for it, and is given back before the first spare is made, so it takes
    // none.
    const Ref<ItemProbeController> probe = Create(card(steps[0]), {});
    const QString key = probe->LayerController()->LayerKey();
    factory->Destroy(probe);
    for (const LayerType type : list) {
        ASSERT_TRUE(layers->MakeSpare(type, key, 1)) << qPrintable(EnumName(type));
        EXPECT_EQ(layers->SpareCount(type, key), 1) << qPrintable(EnumName(type));
    }
    StepFrames(2);
    // Gathered while the spares still hang under the factory, with hidden ones included because
    // they wait hidden. Afterwards the list tells a spare taken from a layer newly made.
    const QList<Ref<DisplayableItemLayer>> spares =
        layers->Object()->GetComponentsInChildren<DisplayableItemLayer>(Inactive::Include);

    const Ref<ItemProbeController> item = Create(card(steps[0]), list);
    for (const LayerType type : list) {
        EXPECT_TRUE(spares.contains(item->LayerController()->GetLayer(type)))
            << "the spare is taken, none made: " << qPrintable(EnumName(type));
        EXPECT_EQ(layers->SpareCount(type, key), 0) << qPrintable(EnumName(type));
    }
    auto data = std::make_shared<DisplayableItemCreationData>();
    data->LayerTypes = list;
    for (const Step& step : steps) {
        if (&step != &steps[0]) {
            ASSERT_TRUE(factory->Rebuild(item, card(step), data));
        }
        StepFrames(2);
        // Made for its card: the layers given back so far are let go first.
        layers->ClearViewPool(1);
        const Ref<ItemProbeController> fresh = Create(card(step), list);
        StepFrames(2);
        // One badge for the count from two copies up, plus one for each type: the steps give 3, 2,
        // 0 and 3. Without this, two items that both wrongly showed nothing would compare as
        // equal.
        EXPECT_EQ(shown(fresh).size(), (step.owned >= 2 ? 1 : 0) + int(step.types.size())) << step.name;
        EXPECT_EQ(shown(item), shown(fresh)) << step.name;
        factory->Destroy(fresh);
        StepFrames();
    }
}

TEST_F(DisplayableItemLayerTest, ATypeBadgeShowsTheMarkOfEachKindItsCardCarries) {
    // This order is also the order of the names collected below, so Paint, Award and Tilt are
    // expected as AwardType, TiltType, PaintType.
    const QStringList names{"AwardType", "MotionType", "ParallaxType", "TiltType", "VideoType", "PaintType"};
    struct Look {
        QUrl source;
        QString color;
    };
    QHash<QString, Look> looks{
        {"AwardType", {QUrl("icon:award"), "gold"}},     {"MotionType", {QUrl("icon:sparkle"), "text"}},
        {"ParallaxType", {QUrl("icon:layers"), "text"}}, {"TiltType", {QUrl("icon:vibration"), "text"}},
        {"VideoType", {QUrl("icon:video"), "text"}},     {"PaintType", {QUrl("icon:palette"), "text"}},
    };
    const struct {
        LayerTemplateTypes types;
        QStringList shown;
    } cases[] = {
        {{LayerTemplateType::Award}, {"AwardType"}},
        {{LayerTemplateType::Motion}, {"MotionType"}},
        {{LayerTemplateType::Parallax}, {"ParallaxType"}},
        {{LayerTemplateType::Tilt}, {"TiltType"}},
        {{LayerTemplateType::Video}, {"VideoType"}},
        {{LayerTemplateType::Paint}, {"PaintType"}},
        {{LayerTemplateType::Paint, LayerTemplateType::Award, LayerTemplateType::Tilt},
         {"AwardType", "TiltType", "PaintType"}},
    };
    auto data = std::make_shared<DisplayableItemCreationData>();
    data->LayerTypes = {LayerType::Type};
    const auto card = [](const LayerTemplateTypes& types) {
        auto model = std::make_shared<ItemProbeModel>("c", 1);
        model->types = types;
        return model;
    };
    // Starts with the video mark, which the first case, an award, has to take away as well as add
    // its own.
    const Ref<ItemProbeController> kept = Create(card({LayerTemplateType::Video}), data->LayerTypes);
    for (const auto& test : cases) {
        // A badge kept from the card before shows what a badge made for the card shows.
        ASSERT_TRUE(factory->Rebuild(kept, card(test.types), data));
        const Ref<ItemProbeController> fresh = Create(card(test.types), data->LayerTypes);
        // Both items face the same checks: the kept one carries its badge through all the cases,
        // the fresh one is made for this case and given back at its end.
        for (const Ref<ItemProbeController>& item : {kept, fresh}) {
            QStringList shown;
            for (const QString& name : names) {
                if (Shows(item, name)) {
                    shown.append(name);
                }
            }
            EXPECT_EQ(shown, test.shown);
            for (const QString& name : shown) {
                // In the look of an icon of its kind: the award's in gold, the others' in the text's colour.
                const QQuickItem* mark = item->Object()->FindDescendant(name)->Item();
                EXPECT_EQ(mark->size(), QSizeF(40, 40)) << qPrintable(name);
                EXPECT_EQ(mark->property("source").toUrl(), looks[name].source) << qPrintable(name);
                EXPECT_EQ(mark->property("color").value<QColor>(), Theme::ColorOf(looks[name].color))
                    << qPrintable(name);
            }
        }
        factory->Destroy(fresh);
    }
}

TEST_F(DisplayableItemLayerTest, AStatusLayerShowsOneTagInTheLookOfTheCardsAvailability) {
    auto data = std::make_shared<DisplayableItemCreationData>();
    data->LayerTypes = {LayerType::Status};
    const auto card = [](const QString& availability) {
        auto model = std::make_shared<ItemProbeModel>("c", 1);
        model->availability = availability;
        return model;
    };
    const auto tag = [](const Ref<ItemProbeController>& item) {
        struct {
            QString name;
            QString text;
            QColor color;
        } shown;
        for (const QString& name : {"SoldOut", "ComingSoon"}) {
            if (Shows(item, name)) {
                const Ref<SceneObject> found = item->Object()->FindDescendant(name);
                // Names are joined rather than replaced, so two tags showing at once would read
                // SoldOutComingSoon and match no case.
                shown.name += name;
                shown.color = found->Item()->property("color").value<QColor>();
                for (const Ref<SceneObject>& part : found->Children()) {
                    if (const Ref<TextItem> label = part->GetComponent<TextItem>()) {
                        shown.text = label->Text();
                    }
                }
            }
        }
        return shown;
    };
    // The order takes the kept tag through its kinds of change: from one look to the other, from a
    // look to none, and from none back to either look.
    const struct {
        QString availability;
        QString shown;
        QString text;
    } cases[] = {
        {"sold_out", "SoldOut", "Sold out"},
        {"coming_soon", "ComingSoon", "Coming soon"},
        {"for_sale", "", ""},
        {"sold_out", "SoldOut", "Sold out"},
        {"", "", ""},
        {"coming_soon", "ComingSoon", "Coming soon"},
    };
    const Ref<ItemProbeController> kept = Create(card("coming_soon"), data->LayerTypes);
    for (const auto& test : cases) {
        ASSERT_TRUE(factory->Rebuild(kept, card(test.availability), data));
        const Ref<ItemProbeController> fresh = Create(card(test.availability), data->LayerTypes);
        for (const Ref<ItemProbeController>& item : {kept, fresh}) {
            const auto shown = tag(item);
            EXPECT_EQ(shown.name, test.shown) << qPrintable(test.availability);
            EXPECT_EQ(shown.text, test.text) << qPrintable(test.availability);
            if (!test.shown.isEmpty()) {
                // Each look in its own colour, on a tag made for it and on one kept from another.
                EXPECT_EQ(shown.color, Theme::ColorOf(test.shown == "SoldOut" ? "danger" : "warning"))
                    << qPrintable(test.availability);
            }
        }
        factory->Destroy(fresh);
    }
}

TEST_F(DisplayableItemLayerTest, AStatusMarkThatStandsForTwoAvailabilitiesShowsForEither) {
    const Ref<SceneObject> marks = Instantiate(R"(
        Item {
            DisplayableItemStatusView { forSaleRoot: forSale; soldOutRoot: unavailable; comingSoonRoot: unavailable }
            Item { id: forSale; objectName: "ForSale" }
            Item { id: unavailable; objectName: "Unavailable" }
        })",
                                               root);
    // Sold out and coming soon share one object. A view that set its roots one after another, each
    // by its own status, would show the object for sold out and hide it again for coming soon.
    const auto view = marks->GetComponent<DisplayableItemStatusView>();
    const auto shown = [&](const char* name) { return marks->FindDescendant(name)->IsActive(); };
    for (const auto& [availability, forSale, unavailable] :
         {std::tuple("sold_out", false, true), std::tuple("for_sale", true, false),
          std::tuple("coming_soon", false, true), std::tuple("", false, false)}) {
        view->Init(availability);
        EXPECT_EQ(view->Status(), availability);
        EXPECT_EQ(shown("ForSale"), forSale) << availability;
        EXPECT_EQ(shown("Unavailable"), unavailable) << availability;
    }
}

TEST_F(DisplayableItemLayerTest, AWidgetGroupShowsByItsLookItsRootsAndItsLayer) {
    const Ref<SceneObject> layerObject = Instantiate(R"(
        Item {
            DisplayableItemLayer {
                widgetGroups: [
                    CollectibleLayerWidgetGroup { widget: always; alwaysVisible: true; configurations: [0] },
                    CollectibleLayerWidgetGroup { widget: rooted; rootObjects: [root] },
                    CollectibleLayerWidgetGroup { widget: plain }
                ]
            }
            Item { id: always; objectName: "Always"; OrderedAttachPanelWidget {} }
            Item { id: rooted; objectName: "Rooted"; OrderedAttachPanelWidget {} Item { id: root; objectName: "Root"; visible: false } }
            Item { id: plain; objectName: "Plain"; OrderedAttachPanelWidget {} }
        })",
                                                     root);
    const auto layer = layerObject->GetComponent<DisplayableItemLayer>();
    layer->Init({});
    const auto shown = [&](const char* name) { return layerObject->FindDescendant(name)->IsActive(); };
    // After Init the layer is on and in its first look: the always visible group and the plain one
    // show, while the rooted one waits on its root, which is hidden.
    EXPECT_TRUE(shown("Always"));
    EXPECT_FALSE(shown("Rooted"));
    EXPECT_TRUE(shown("Plain"));
    // Switching the layer off hides the plain group and leaves the always visible one. That
    // privilege ends with the look: the group is listed for configuration 0, so the slab look
    // below hides it in spite of alwaysVisible.
    layer->EnableLayer(false);
    EXPECT_TRUE(shown("Always"));
    EXPECT_FALSE(shown("Plain"));
    layer->SetConfiguration(LayerConfiguration::Slab);
    EXPECT_FALSE(shown("Always"));
}

TEST_F(DisplayableItemLayerTest, ALayerInARefreshBatchShowsItsWidgetsOnceAsTheBatchLeavesIt) {
    const Ref<SceneObject> layerObject = Instantiate(R"(
        Item {
            DisplayableItemLayer {
                widgetGroups: [
                    CollectibleLayerWidgetGroup { widget: slabOnly; configurations: [1] },
                    CollectibleLayerWidgetGroup { widget: plain }
                ]
            }
            Item { id: slabOnly; objectName: "SlabOnly"; OrderedAttachPanelWidget {} }
            Item { id: plain; objectName: "Plain"; OrderedAttachPanelWidget {} }
        })",
                                                     root);
    const auto layer = layerObject->GetComponent<DisplayableItemLayer>();
    layer->Init({});
    QStringList switches;
    for (const QString name : {"SlabOnly", "Plain"}) {
        QObject::connect(layerObject->FindDescendant(name)->Item(), &QQuickItem::visibleChanged,
                         [&switches, name] { switches.append(name); });
    }
    const auto shown = [&](const char* name) { return layerObject->FindDescendant(name)->IsActive(); };
    {
        // The batch works through its scope. While it lives, the steps below change the layer's
        // state without touching a widget; when it is destroyed at the closing brace, the layer
        // refreshes once from the state it has then.
        const DisplayableItemLayer::RefreshBatch batch;
        // Restricted and given the slab look in a batch within, then let go: one step at a time, the plain
        // widget would hide and show again, and the slab's would show only at the last. The batch within
        // leaves the refresh to this one.
        {
            const DisplayableItemLayer::RefreshBatch inner;
            layer->RestrictLayer(true);
            layer->SetConfiguration(LayerConfiguration::Slab);
        }
        // These undo themselves: off and on again, and the restriction from the inner batch
        // released. The slab look set there is the lasting change.
        layer->EnableLayer(false);
        layer->EnableLayer(true);
        layer->RestrictLayer(false);
        // The inner batch has ended by now. Had its end refreshed the layer, the restriction still
        // in force then would have hidden the plain widget and left entries in the list.
        EXPECT_FALSE(shown("SlabOnly"));
        EXPECT_TRUE(shown("Plain"));
        EXPECT_TRUE(switches.isEmpty());
    }
    EXPECT_TRUE(shown("SlabOnly"));
    EXPECT_TRUE(shown("Plain"));
    // The slab's widget is the one entry: the plain widget is visible at both ends and was not
    // hidden in between.
    EXPECT_EQ(switches, QStringList({"SlabOnly"}));

    // Outside a batch each step shows at once.
    layer->RestrictLayer(true);
    EXPECT_FALSE(shown("Plain"));
}

// A layer's refresh can fail, as a widget's own set-up meeting a missing part would. Then the failure reaches
// the code that ended the batch, as it reached the step that asked before; a build that fails leaves the
// layers it set up as they stood; and no layer is left owing a refresh to a batch that has gone.
TEST_F(DisplayableItemLayerTest, AFailedRefreshInABatchReachesItsCallerAndLeavesNoLayerOwing) {
    const Ref<SceneObject> layerObject = Instantiate(R"(
        Item {
            DisplayableItemLayer { widgetGroups: [CollectibleLayerWidgetGroup { widget: plain }] }
            Item { id: plain; objectName: "Plain"; OrderedAttachPanelWidget {} }
        })",
                                                     root);
    const auto layer = layerObject->GetComponent<DisplayableItemLayer>();
    const auto upgrade =
        Instantiate("UpgradeLayerTemplate {}", root)->GetComponent<DisplayableItemUpgradeLayer>();
    ASSERT_TRUE(layer && upgrade);
    layer->Init({});
    const auto shown = [&] { return layerObject->FindDescendant("Plain")->IsActive(); };
    // The upgrade layer runs this callback as part of its refresh, so throwing here makes the
    // refresh fail.
    const DisplayableItemUpgradeLayer::Callback failing(Lifetime::Forever(),
                                                        [](bool) { throw EmptyReference(typeid(QObject*)); });

    // The failure comes out when the batch ends at the closing brace, so the batch's destructor
    // has to be allowed to throw, which C++ destructors by default are not.
    EXPECT_THROW(
        {
            const DisplayableItemLayer::RefreshBatch batch;
            upgrade->Init({}, nullptr, {}, failing);
            layer->RestrictLayer(true);
        },
        EmptyReference);

    // In this block the scope is already being left because of runtime_error. A second exception
    // escaping a destructor during that unwinding would end the program, so the layer's failure is
    // reported as a problem and the first error goes on to the caller.
    ExpectProblem("A layer could not show its widgets after its item's build failed");
    EXPECT_THROW(
        {
            const DisplayableItemLayer::RefreshBatch batch;
            upgrade->RestrictLayer(false);
            layer->RestrictLayer(true);
            throw std::runtime_error("The build failed");
        },
        std::runtime_error);
    EXPECT_FALSE(shown());

    {
        // Asks for nothing from the upgrade layer. Were its failed refresh still owed, it would
        // run when this batch ends and throw out of the test.
        const DisplayableItemLayer::RefreshBatch batch;
        layer->RestrictLayer(false);
    }
    EXPECT_TRUE(shown());
}

} // namespace
} // namespace Vexlin::Testing

namespace Vexlin::Testing {
namespace {

TEST_F(DisplayableItemLayerTest, TheBadgesOfAnOwnedCardSitInTheirCornersApart) {
    ShowWindow();
    auto card = std::make_shared<ItemProbeModel>("c1", 3);
    card->availability = "for_sale";
    card->boost = "1.5";
    card->restricted = 1;
    card->types = {LayerTemplateType::Video, LayerTemplateType::Award};
    const Ref<ItemProbeController> item =
        Create(card, {LayerType::Count, LayerType::Type, LayerType::Status, LayerType::Boost,
                      LayerType::Restricted, LayerType::Selection, LayerType::Highlight});
    // Adding one brings the selection controls on, so the picture has them on the card together
    // with the badges.
    item->LayerController()->GetLayer<DisplayableItemSelectionLayer>()->Add();
    StepFrames(2);
    Screenshot("items-layers");
    // Measured in the scene's coordinates, one frame for all the badges wherever they hang in the
    // item's tree.
    const auto place = [&](const QString& name) {
        const QQuickItem* shown = item->Object()->FindDescendant(name)->Item();
        return shown->mapRectToScene(shown->boundingRect());
    };
    // Both counts hang in the TopRight corner, so nothing but their layout there keeps them apart.
    EXPECT_FALSE(place("CountText").intersects(place("RestrictedCount")));
    EXPECT_FALSE(place("Boost").intersects(place("VideoType")));
    EXPECT_TRUE(Shows(item, "VideoType"));
    EXPECT_FALSE(Shows(item, "ParallaxType"));
}

} // namespace
} // namespace Vexlin::Testing
