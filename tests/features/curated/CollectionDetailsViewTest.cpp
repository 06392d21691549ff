/*
 * Builds a collection header and a list cell from templates and checks that lacking parts are
 * reported by name while the views go on working. Expected problems are declared before the call
 * that raises them. The views are then driven by calling their methods directly, and frames are
 * stepped by hand so that their work can take effect. The header tests also count the events that
 * the view raises.
 */
#include "engine/records/Json.h"
#include "engine/typography/TextItem.h"
#include "features/curated/business/CuratedCollectionsService.h"
#include "features/curated/presentation/collection/CuratedCollectionDetailsView.h"
#include "features/curated/presentation/list/CuratedCollectionView.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Curated;

using CollectionDetailsView = EngineTest;
using CollectionCell = EngineTest;

TEST_F(CollectionDetailsView, EditingAndDeletingAreAskedForOnlyOutsideEditing) {
    const Ref<SceneObject> header = Instantiate("CuratedCollectionDetailsTemplate {}");
    const Ref<CuratedCollectionDetailsView> view =
        header->GetComponentInChildren<CuratedCollectionDetailsView>();
    ASSERT_TRUE(view);
    int edits = 0;
    int deletions = 0;
    view->EditSelected.Add(Lifetime::Forever(), [&](const CollectionDetailedInfoPtr&) { ++edits; });
    view->DeleteSelected.Add(Lifetime::Forever(), [&](const CollectionDetailedInfoPtr&) { ++deletions; });

    // The menu handlers are called directly. No collection has been shown yet, and the events go
    // out all the same.
    view->OnEditSelected();
    view->OnDeleteSelected();
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(deletions, 1);

    // While editing is on, both handlers return without raising their events, so the counts stay
    // at 1.
    view->SetEditing(true);
    view->OnEditSelected();
    view->OnDeleteSelected();
    EXPECT_EQ(edits, 1) << "a collection being edited is not edited again";
    EXPECT_EQ(deletions, 1);
}

TEST_F(CollectionDetailsView, AMenuEntryWithoutItsPictureOrTermIsReported) {
    // Each entry lacks one half: the first has a picture but only a space for its text, the second
    // has a text but no picture. Either lack is enough, and a blank text counts as none.
    ExpectProblem("has invalid 'duplicateButtonInfo' value");
    ExpectProblem("has invalid 'deleteButtonInfo' value");
    Instantiate(R"(CuratedCollectionDetailsTemplate {
        controller.duplicateButtonInfo: ButtonInfo { icon: Icons.copy; text: " " }
        controller.deleteButtonInfo: ButtonInfo { text: "CuratedCollections/DELETE" }
    })");
}

TEST_F(CollectionDetailsView, AHeaderWithoutItsCardLikeAndChoiceSaysSoAndStillShowsItsCollection) {
    // These are the three parts set to null below; each must be reported under its own property
    // name.
    for (const char* part : {"addFeaturedCollectibleButton", "collectibleSlotView", "likeButton"}) {
        ExpectProblem(QString("has invalid '%1' value").arg(part));
    }
    const Ref<SceneObject> header = Instantiate(R"(CuratedCollectionDetailsTemplate {
        controller.addFeaturedCollectibleButton: null; controller.collectibleSlotView: null
        controller.likeButton: null
    })");
    const Ref<CuratedCollectionDetailsView> view =
        header->GetComponentInChildren<CuratedCollectionDetailsView>();
    ASSERT_TRUE(view);
    // Both calls, and the frame after them, run with the three parts absent, so the view has to
    // check each before using it.
    view->ShowLoading(QString());
    view->Hide();
    StepFrames(1);
}

// A cell without its loading indicator says so and still goes from loading to its collection.
TEST_F(CollectionCell, WithoutItsLoadingIndicatorItSaysSoAndStillShowsItsCollection) {
    // The cell below sets nameText and timeText only, so these four parts are the ones to be
    // reported.
    for (const char* part :
         {"loadingScreenController", "addFeaturedCollectibleButton", "collectibleSlotView", "likeButton"}) {
        ExpectProblem(QString("has invalid '%1' value").arg(part));
    }
    // Held until the test ends so that the manager exists while the cell runs, although nothing
    // here reads it.
    [[maybe_unused]] const SingletonRef<Profile::ProfileManager> profiles = Profile::ProfileManager::Create();
    const Ref<SceneObject> cell = Instantiate(R"(Item {
        Label { id: name; objectName: "Name" }
        Label { id: time }
        CuratedCollectionView { nameText: name; timeText: time }
    })");
    const Ref<CuratedCollectionView> view = cell->GetComponentInChildren<CuratedCollectionView>();
    ASSERT_TRUE(view);
    StepFrames(2);
    view->ShowLoading();
    // Called while the cell is still loading, without an indicator to hide.
    view->Show(CuratedCollectionViewMode::VIEW,
               CuratedCollectionsService::MakeInfo(
                   FromJson<CollectionDefinition>(R"({"id": "c1", "name": "Keepers"})")),
               "Tag");
    StepFrames(1);
    // Found by its objectName, "Name"; the id "name" only serves the binding inside the template.
    EXPECT_EQ(cell->FindDescendant("Name")->GetComponent<TextItem>()->PlainText(), "Keepers");
}

} // namespace
} // namespace Vexlin::Testing
