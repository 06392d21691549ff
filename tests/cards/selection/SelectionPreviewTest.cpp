/*
 * Checks how the preview of picked cards chooses its layout, keeps its cards and passes taps on. A
 * test builds the scene with Preview(), hands cards to Show, then works through the inner list:
 * raising the list's signals stands in for the user. The layout choice lives in an app setting,
 * shared by the preview and the tests, so it is written before the preview that should read it is
 * built.
 */
#include "cards/collectibles/CardPorts.h"
#include "cards/grids/PagedRemovableCollectiblesController.h"
#include "cards/selection/CollectiblesSelectionPreviewController.h"
#include "core/prefs/AppSettings.h"
#include "engine/controls/Button.h"
#include "tests/cards/CatalogueCardTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Collectibles;

/// The preview of picked cards over the app's removable card list, with the sandbox's cards.
class SelectionPreviewTest : public CatalogueCardTest {
protected:
    SelectionPreviewTest() {}

    // Builds a new scene on each call and drops the former one, stepping a frame after the destroy
    // before the next canvas is created. Preview and list references taken earlier belong to the
    // old scene, so fetch them again after calling this.
    Ref<CollectiblesSelectionPreviewController> Preview() {
        if (root) {
            Destroy(root);
            StepFrames();
        }
        root = Instantiate(R"(Canvas {
            CollectibleFactoryTemplate {}
            CollectibleVfxFactoryTemplate {}
            CollectiblesSelectionPreviewTemplate { objectName: "Preview"; anchors.fill: parent; anchors.margins: 48 }
        })");
        StepFrames();
        return root->FindDescendant("Preview")->GetComponent<CollectiblesSelectionPreviewController>();
    }

    // Needs a scene, so Preview() has to be called first.
    Ref<PagedRemovableCollectiblesController> List() const {
        return root->FindDescendant("Preview")
            ->GetComponentInChildren<PagedRemovableCollectiblesController>();
    }

    // Looks the loaded cards up id by id, so the result follows the order of the ids asked for and
    // not that of the loaded map. The tests rely on this when they compare by index.
    QList<CollectibleModelPtr> Cards(const QStringList& ids) {
        const auto cards = Await(manager->GetGroupedCollectiblesByIdAsync(ids, {}));
        QList<CollectibleModelPtr> models;
        for (const QString& id : ids) {
            models.append(cards->At(id));
        }
        return models;
    }

    Ref<SceneObject> root;
};

TEST_F(SelectionPreviewTest, TheStoredLayoutIsUsedWhenOfferedAndTheUsersChoiceIsStored) {
    const QList<CollectibleModelPtr> picked = Cards({"card-1", "card-2"});
    struct Case {
        int stored;
        QList<ViewMode> offered;
        ViewMode shown;
    };
    // A stored layout counts when it is among those offered, as GRID is in the first case.
    // Otherwise the first one offered is used: stored GRID against LIST and ICONS gives LIST, and
    // 7 gives GRID. With nothing offered the result is LIST.
    for (const Case& each :
         {Case{int(ViewMode::GRID), {ViewMode::LIST, ViewMode::GRID}, ViewMode::GRID},
          Case{int(ViewMode::GRID), {ViewMode::LIST, ViewMode::ICONS}, ViewMode::LIST},
          Case{7, {ViewMode::GRID, ViewMode::LIST}, ViewMode::GRID}, Case{-1, {}, ViewMode::LIST}}) {
        AppSettings::CollectiblesSelectionPreviewMode.SetValue(each.stored);
        const Ref<CollectiblesSelectionPreviewController> preview = Preview();
        preview->Show(picked, "picked", each.offered, CollectibleCreationData::Default());
        EXPECT_EQ(preview->CurrentViewMode(), each.shown) << each.stored;
        EXPECT_EQ(List()->CurrentViewMode(), each.shown) << each.stored;
    }

    const Ref<CollectiblesSelectionPreviewController> preview = Preview();
    preview->Show(picked, "picked", {ViewMode::LIST, ViewMode::GRID}, CollectibleCreationData::Default());
    // The list itself names the layout that follows the current one. Raising the signal must both
    // switch the list and store the choice as an integer.
    const ViewMode next = List()->GetNextViewMode();
    List()->SwitchViewModeSelected.Raise(next);
    EXPECT_EQ(List()->CurrentViewMode(), next);
    EXPECT_EQ(AppSettings::CollectiblesSelectionPreviewMode.Value(), int(next));
}

TEST_F(SelectionPreviewTest, CardsAddedAndTakenOutAreKeptWhenTheLayoutChanges) {
    AppSettings::CollectiblesSelectionPreviewMode.SetValue(int(ViewMode::LIST));
    const QList<CollectibleModelPtr> cards = Cards({"card-1", "card-2", "card-3"});
    const Ref<CollectiblesSelectionPreviewController> preview = Preview();
    preview->Show(QList<CollectibleModelPtr>{cards[0], cards[1]}, "picked", {ViewMode::LIST, ViewMode::GRID},
                  CollectibleCreationData::Default());
    StepFrames(3);
    // The map goes from position to card; 2 is the end of a list that holds two.
    ASSERT_TRUE(preview->AddCollectibles({{2, cards[2]}}));
    // Asserted rather than expected, because position 2 is read next.
    ASSERT_EQ(preview->KeptModels()->size(), 3);
    EXPECT_EQ(preview->KeptModels()->at(2), cards[2]);

    // A card that is not in the kept list leaves it alone, whatever the list answers.
    static_cast<void>(preview->RemoveCollectible(-1, cards[1]));
    EXPECT_EQ(preview->KeptModels()->size(), 3);
    EXPECT_TRUE(preview->RemoveCollectible(0, cards[0]));
    EXPECT_EQ(*preview->KeptModels(), (QList<CollectibleModelPtr>{cards[1], cards[2]}));

    // The new layout must be filled from the kept cards: two shown at first, one added and one
    // removed leave 2.
    List()->SwitchViewModeSelected.Raise(ViewMode::GRID);
    StepFrames(3);
    EXPECT_EQ(List()->Pages()->TotalCount(), 2);
    Screenshot("cards/selection-preview-grid");
}

TEST_F(SelectionPreviewTest, TapsWithoutACardReachNobody) {
    const Ref<CollectiblesSelectionPreviewController> preview = Preview();
    int heard = 0;
    // Both handlers are tied to the scene root and count into the same number, so one check covers
    // both signals.
    preview->CollectibleClicked.Add(root.Get(), [&] { ++heard; });
    preview->RemoveCollectibleSelected.Add(root.Get(), [&] { ++heard; });
    List()->CollectibleClicked.Raise(nullptr, 0);
    List()->RemoveCollectibleSelected.Raise(nullptr, 0);
    EXPECT_EQ(heard, 0);
    // A tap with a card does arrive, which shows that the zero above came from the null card and
    // not from a click handler that was not connected.
    List()->CollectibleClicked.Raise(Cards({"card-1"}).first(), 0);
    EXPECT_EQ(heard, 1);
}

} // namespace
} // namespace Vexlin::Testing
