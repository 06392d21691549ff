#include "cards/collectibles/CollectibleManager.h"
#include "cards/effects/touch/TouchPaintView.h"
#include "cards/effects/touch/TouchSpawnView.h"
#include "cards/views/CollectibleFactory.h"
#include "engine/geometry/ScreenSpace.h"
#include "engine/objects/Engine.h"
#include "engine/objects/PhoneWindow.h"
#include "features/collection/presentation/detail/CollectibleDetailInitializationData.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin::Testing {
namespace {

/// Every component of a kind on the window's items, however their scenes were loaded.
template <typename T>
QList<T*> AllShown() {
    QList<T*> found;
    QList<QQuickItem*> pending{Engine::Window()->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeLast();
        found += item->findChildren<T*>(Qt::FindDirectChildrenOnly);
        pending += item->childItems();
    }
    return found;
}

/// The first item of that name on the window, or none.
QQuickItem* ItemNamed(const QString& name) {
    QList<QQuickItem*> pending{Engine::Window()->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeLast();
        if (item->objectName() == name) {
            return item;
        }
        pending += item->childItems();
    }
    return nullptr;
}

/// How many of the cards on card detail's stage are active, and how many there are: a card that rests is
/// neither drawn nor updated.
std::pair<int, int> ActiveStageCards() {
    int active = 0;
    int all = 0;
    QQuickItem* const rig = ItemNamed("MeshStageRig");
    QList<QQuickItem*> pending;
    if (rig != nullptr) {
        pending.append(rig);
    }
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeLast();
        for (auto* card :
             item->findChildren<Collectibles::CollectibleController*>(Qt::FindDirectChildrenOnly)) {
            ++all;
            active += card->Object()->IsActiveInTree() ? 1 : 0;
        }
        pending += item->childItems();
    }
    return {active, all};
}

struct CardDetailStage : Journey {
    void OpenFirstCard() {
        LaunchSignedIn();
        ASSERT_TRUE(Await(DeepLinkManager::Navigate("collection", DeepLinkSource::LINK_WIDGET)));
        WaitFor(Locator("CollectibleThumbnail").Nth(0));
        StepTime(3s);
        Tap(Locator("CollectibleThumbnail").Nth(0));
        WaitFor("Mode");
        StepTime(2s);
    }

    /// The catalogue's first `count` cards, as a card list elsewhere fetches them under `key`.
    auto FirstCards(int count, const QString& key) {
        QStringList ids;
        for (int number = 1; number <= count; ++number) {
            ids.append(QString("card-%1").arg(number));
        }
        return Await(Collectibles::CollectibleManager::Instance()->GetCollectiblesByIdAsync(ids, QString(),
                                                                                            key, {}, true));
    }

    /// The second bar's shown buttons, left to right, or what is wrong with their places: they stand side by
    /// side, none over another, and a hidden one leaves no gap.
    QString SecondBarAsSeen() {
        QQuickItem* const bar = Find<SceneObject>("SecondBar")->Item();
        QList<QQuickItem*> shown = bar->childItems();
        shown.removeIf([](const QQuickItem* button) { return !button->isVisible(); });
        std::ranges::sort(shown, {}, &QQuickItem::x);
        QStringList names;
        const qreal spacing = bar->property("spacing").toReal();
        for (qsizetype index = 0; index < shown.size(); ++index) {
            const qreal expected =
                index == 0 ? 0 : shown[index - 1]->x() + shown[index - 1]->width() + spacing;
            if (std::abs(shown[index]->x() - expected) > 1) {
                return QString("%1 at %2, not %3")
                    .arg(shown[index]->objectName())
                    .arg(shown[index]->x())
                    .arg(expected);
            }
            names << shown[index]->objectName();
        }
        return names.join(' ');
    }
};

TEST_F(CardDetailStage, TheTheaterButtonInspectsTheCardUntilTheUserLeaves) {
    OpenFirstCard();
    Screenshot("collection/detail-3d");
    EXPECT_EQ(SecondBarAsSeen(), "Theater Trade Store");

    const auto [cards, onStage] = ActiveStageCards();
    ASSERT_GE(onStage, 3) << "the carousel holds the cards beside the shown one";
    EXPECT_EQ(cards, onStage);
    Tap("Theater");
    // The profile bar makes way as the card comes forward, and its free reward does not come out over it.
    int framesWithTheReward = 0;
    for (int frame = 0; frame < 40; ++frame) {
        StepFrames(1);
        framesWithTheReward += Sees("TimedClaimableClaim") ? 1 : 0;
        if (frame == 5) {
            EXPECT_EQ(ActiveStageCards().first, onStage) << "the other cards first sink out of sight";
        }
    }
    EXPECT_EQ(framesWithTheReward, 0);
    WaitFor("InspectExit");
    StepTime(1s);
    EXPECT_EQ(ActiveStageCards(), std::pair(1, onStage)) << "only the inspected card is at work";
    EXPECT_TRUE(Analytics().Metadata("inspect_mode.open").contains("collectible_id"));
    EXPECT_FALSE(Sees("Mode")) << "the bars make way for inspect mode";
    Screenshot("collection/detail-inspect-open");
    const Vector2 middle = ScreenSpace::Size() / 2;
    hands.Drag(middle, middle + Vector2(300, 120), 12);
    StepTime(1s);
    Screenshot("collection/detail-inspect");

    Tap("InspectExit");
    StepFrames(6);
    Screenshot("collection/detail-leaving-inspect");
    WaitUntilGone("InspectExit");
    WaitFor("Mode");
    StepTime(1s);
    EXPECT_EQ(ActiveStageCards(), std::pair(onStage, onStage));
    Screenshot("collection/detail-after-inspect");
    EXPECT_EQ(Analytics().Count("card.flipped_to_back"), 0)
        << "turning the card in inspect mode is not a tap";
    Swipe("Cards", Direction::Left);
    StepTime(2s);
    Screenshot("collection/detail-3d-next");
}

/// Cards whose effects answer a finger offer inspect's Interact mode; there a drag paints or leaves sparks.
TEST_F(CardDetailStage, InteractModePaintsAndSparksUnderTheFingerOnCardsThatHaveThem) {
    // A card list elsewhere opens detail on one card that is painted and one that leaves sparks.
    LaunchSignedIn();
    const auto cards = FirstCards(60, "interact");
    ASSERT_TRUE(cards);
    const auto withEffect = [&](const QString& effect) -> Collectibles::CollectibleModelPtr {
        for (const auto& [id, card] : *cards) {
            if (!card || !card->Vfx()) {
                continue;
            }
            for (const int channel : card->Vfx()->Channels()) {
                for (const auto& data : card->Vfx()->TryGetChannel(channel)->VfxData()) {
                    if (data->Definition() && data->Definition()->Template() == effect) {
                        return card;
                    }
                }
            }
        }
        return nullptr;
    };
    const auto paintedCard = withEffect("touchpaint");
    const auto sparkingCard = withEffect("touchsparks");
    ASSERT_TRUE(paintedCard && sparkingCard) << "the catalogue paints and sparks some of its cards";
    Await(CollectibleDetail::OpenLocalCollectibleDetail({paintedCard, sparkingCard}, 0));
    WaitFor("Mode");
    StepTime(2s);

    const auto painting = [] {
        for (const Collectibles::TouchPaintView* paint : AllShown<Collectibles::TouchPaintView>()) {
            if (paint->IsPainting()) {
                return true;
            }
        }
        return false;
    };
    const auto sparks = [] {
        int spawned = 0;
        for (const Collectibles::TouchSpawnView* spawn : AllShown<Collectibles::TouchSpawnView>()) {
            spawned += spawn->SpawnedCount();
        }
        return spawned;
    };
    bool painted = false;
    bool sparked = false;
    const Vector2 middle = ScreenSpace::Size() / 2;
    for (int card = 0; card < 2 && !(painted && sparked); ++card) {
        // A card whose effects answer a finger offers Interact in place of the theater.
        ASSERT_TRUE(Sees(Locator("Interact").In("SecondBar")));
        Screenshot(QString("collection/detail-interact-%1").arg(card));
        EXPECT_EQ(SecondBarAsSeen(), "Interact Trade Store");
        Tap(Locator("Interact").In("SecondBar"));
        WaitFor("InspectExit");
        StepTime(1s);
        EXPECT_TRUE(Sees("InspectMode")) << "inspect offers both modes";
        {
            const int sparksBefore = sparks();
            hands.Press(middle + Vector2(-120, -160));
            for (int step = 1; step <= 16; ++step) {
                hands.MoveTo(middle + Vector2(-120 + 15 * step, -160 + 20 * step));
                StepTime(0.05s);
            }
            const bool paintsNow = painting();
            const bool sparksNow = sparks() > sparksBefore;
            if (paintsNow && !painted) {
                Screenshot("collection/detail-interact-paint");
            }
            if (sparksNow && !sparked) {
                Screenshot("collection/detail-interact-sparks");
            }
            hands.Release();
            painted = painted || paintsNow;
            sparked = sparked || sparksNow;
            EXPECT_TRUE(paintsNow || sparksNow)
                << "card " << card << " offers Interact mode but nothing answers the finger";
        }
        Tap("InspectExit");
        WaitUntilGone("InspectExit");
        WaitFor("Mode");
        StepTime(0.5s);
        Swipe("Cards", Direction::Left);
        StepTime(1.5s);
    }
    EXPECT_TRUE(painted) << "the finger paints the painted card";
    EXPECT_TRUE(sparked) << "the finger leaves sparks on the other";
}

/// A scoring card keeps its games on its back: turned over, the card offers Interact, whose touches reach the
/// games' buttons; its front offers the theater.
TEST_F(CardDetailStage, AScoringCardsGamesAreReachedInsideItOnItsBack) {
    LaunchSignedIn();
    const auto cards = FirstCards(120, "scoring");
    ASSERT_TRUE(cards);
    Collectibles::CollectibleModelPtr scoring;
    for (const auto& [id, card] : *cards) {
        if (card && card->IsScoring() && !card->Scores().GameModels().isEmpty()) {
            scoring = card;
            break;
        }
    }
    ASSERT_TRUE(scoring) << "the catalogue's flagship set scores from games";
    Await(CollectibleDetail::OpenLocalCollectibleDetail({scoring}, 0));
    WaitFor("Mode");
    StepTime(2s);
    EXPECT_EQ(SecondBarAsSeen(), "Theater Trade Store");

    hands.Tap(ScreenSpace::Size() / 2);
    StepTime(2s);
    Screenshot("collection/detail-scoring-back");
    ASSERT_EQ(SecondBarAsSeen(), "Interact Trade Store");
    Tap(Locator("Interact").In("SecondBar"));
    WaitFor("InspectExit");
    StepTime(1s);
    EXPECT_TRUE(Sees("InspectMode")) << "inspect offers both modes";
    Screenshot("collection/detail-scoring-interact");
    Tap("InspectExit");
    WaitUntilGone("InspectExit");
}

/// An upgraded card's layers lie on its front and face where it faces.
TEST_F(CardDetailStage, AnUpgradedCardShowsItsFrontAndLayersOnTheStage) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("collection", DeepLinkSource::LINK_WIDGET)));
    WaitFor(Locator("CollectibleThumbnail").Nth(0));
    StepTime(3s);
    Type("CollectionSearch", "ASC-");
    PressEnter();
    WaitFor(Locator("UpgradeBadge").In("CollectionGrid"));
    StepTime(3s);
    // The second card is upgraded to its last level.
    Tap(Locator("CollectibleThumbnail").In("CollectionGrid").Nth(1));
    WaitFor("Mode");
    StepTime(4s);
    Screenshot("collection/detail-upgraded");

    QStringList fronts;
    QList<QQuickItem*> pending{Engine::Window()->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeLast();
        // Each card of the stage draws its front on a canvas of its own.
        if (item->objectName() == "FrontRoot" && item->parentItem() &&
            item->parentItem()->objectName() == "FrontFace") {
            fronts << (item->isVisible() ? "shown" : "hidden");
        }
        pending += item->childItems();
    }
    ASSERT_FALSE(fronts.isEmpty());
    EXPECT_FALSE(fronts.contains("hidden")) << "the stage's card fronts: " << fronts.join(' ').toStdString();
}

TEST_F(CardDetailStage, FindInStoreOpensTheStoreOfTheShownCard) {
    OpenFirstCard();
    Tap(Locator("Store").In("SecondBar"));
    StepTime(3s);
    Screenshot("collection/detail-store");
    EXPECT_TRUE(Analytics().Metadata("card.clicked_dynamic_store").contains("'is_owned_card':'True'"));
    EXPECT_TRUE(Analytics().Metadata("card.clicked_dynamic_store").contains("card_id"));
}

} // namespace
} // namespace Vexlin::Testing
