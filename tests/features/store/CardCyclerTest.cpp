/*
 * Shows a card cycler in a signed-in app and follows it through its CollectibleShown event, which
 * gives the index and view of each card that comes to the front. The listener is added before
 * Init, because Init already shows the first card. From there cards turn by themselves as time is
 * stepped, or at once through NextItem.
 */
#include "features/store/presentation/cycler/CardCyclerWidget.h"
#include "tests/support/app/CardDetail.h"
#include "tests/support/app/Journey.h"

namespace Vexlin::Testing {
namespace {

struct CardCycler : Journey {
    Ref<SceneObject> ShowCycler() {
        return Show(
            "Item { anchors.fill: parent; Backdrop {} CardCyclerTemplate { anchors.centerIn: parent } }");
    }
};

TEST_F(CardCycler, TurnsThroughTheCardsWithAtMostThreeViewsAndWrapsAround) {
    LaunchSignedIn("DemoCollector");
    const Ref<SceneObject> canvas = ShowCycler();
    const Ref<Store::CardCyclerWidget> cycler = canvas->GetComponentInChildren<Store::CardCyclerWidget>();
    ASSERT_TRUE(cycler);
    QList<int> shown;
    cycler->CollectibleShown.Add(canvas.Get(),
                                 [&](int index, const Ref<Collectibles::CollectibleController>& view) {
                                     // A card shown without a view is noted as -1, so a failed
                                     // view spoils the comparisons below.
                                     shown.append(view ? index : -1);
                                 });
    Await(cycler->Init({"card-1", "card-2", "card-3", "card-4", "card-5"}, "cycler"));
    ASSERT_EQ(shown, QList<int>{0});
    const auto front = canvas->GetComponentInChildren<Collectibles::CollectibleController>();
    ASSERT_TRUE(front);
    using DisplayableItems::LayerType;
    EXPECT_EQ(front->ItemCreationData()->LayerTypes,
              QList<LayerType>({LayerType::Type, LayerType::Need, LayerType::Status, LayerType::Parallel}))
        << "without a look of the caller's, a cycled card wears its type, need, status and parallel layers";
    StepTime(1s);
    Screenshot("store/card-cycler");
    // Together with the second stepped above this makes 2.2 seconds, enough for exactly one turn
    // by itself.
    StepTime(1.2s);
    EXPECT_EQ(shown, QList<int>({0, 1}));
    EXPECT_LE(canvas->GetComponentsInChildren<Collectibles::CollectibleController>().size(), 3);
    // The cycler stands at index 1, so three steps lead through 2 and 3 to 4, the last of five.
    // The step after the loop has to wrap to 0.
    for (int step = 0; step < 3; ++step) {
        cycler->NextItem();
    }
    cycler->NextItem();
    EXPECT_EQ(shown.last(), 0);
}

TEST_F(CardCycler, ATapOnTheShownCardOpensCardDetailOnTheCycledCardsAtThatCard) {
    LaunchSignedIn("DemoCollector");
    const Ref<SceneObject> canvas = ShowCycler();
    const Ref<Store::CardCyclerWidget> cycler = canvas->GetComponentInChildren<Store::CardCyclerWidget>();
    ASSERT_TRUE(cycler);
    Ref<Collectibles::CollectibleController> front;
    // Keeps front pointing at the latest view. Init sets it to the first card, and NextItem
    // replaces it with the second, which is the one tapped.
    cycler->CollectibleShown.Add(
        canvas.Get(), [&](int, const Ref<Collectibles::CollectibleController>& view) { front = view; });
    Await(cycler->Init({"card-1", "card-2", "card-3"}, "cycler"));
    cycler->NextItem();
    ASSERT_TRUE(front);
    // Lets the turn settle before the tap.
    StepTime(0.5s);

    hands.Tap(front->Object());
    WaitFor("Mode");
    StepTime(1s);
    const auto detail = ShownCardDetail(*this);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->CurrentDisplayedIndex(), 1) << "the second of the three cards was in front";
    Screenshot("store/card-cycler-detail");
}

} // namespace
} // namespace Vexlin::Testing
