/*
 * Runs the avatar picker end to end with a signed-in user: the fixture loads the profile, starts
 * the caches, textures and customizations, then instantiates the picker and a hidden tab that
 * refers to it. The tests start the picker, directly through Init or by way of the tab, and step
 * frames until its list has filled. They then check the order of owned and locked avatars, the
 * search with its tracked event, and the tab's starting list.
 */
#include "core/assets/TextureManager.h"
#include "core/images/DiskCacheManager.h"
#include "core/images/MemoryCacheManager.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/geometry/ScreenSpace.h"
#include "features/customization/business/CustomizationManager.h"
#include "features/customization/presentation/AvatarsSelectionController.h"
#include "features/customization/presentation/AvatarsSelectionTabController.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/support/app/ServerTest.h"
#include "tests/support/app/TrackedEvents.h"
#include "tests/support/engine/Hands.h"
#include "ui/sortfilter/SortFilterView.h"

namespace Vexlin::Testing {
namespace {

using namespace Customization;

/// The avatar picker against the sandbox's avatars, as the profile's avatar tab shows it.
class AvatarPickerTest : public ServerTest {
protected:
    // Each Await finishes before the next step starts, so the profile, caches and textures are
    // ready when the customizations start up, and all of them before the scene is built. The tab
    // item is created invisible, so a test has to activate it itself.
    AvatarPickerTest() {
        SignInAs();
        Await(Profile::ProfileManager::Create()->FetchBundleCurrentProfile());
        Await(MemoryCacheManager::Create()->StartupAsync());
        Await(DiskCacheManager::Create()->StartupAsync());
        Await(TextureManager::Create()->StartupAsync());
        EXPECT_TRUE(Await(customizations->StartupAsync()));
        ShowWindow();
        root = Instantiate(R"(Canvas {
            DisplayableItemLayerFactoryTemplate {}
            AvatarFactoryTemplate {}
            AvatarsSelectionTemplate { id: avatars; anchors { fill: parent; margins: Theme.margin } }
            Item { objectName: "tab"; visible: false; AvatarsSelectionTabController { itemsSelectionController: avatars.controller } }
        })");
        StepFrames();
        picker = root->FindDescendant("AvatarsSelection")->GetComponent<AvatarsSelectionController>();
    }

    // Initialised before the constructor's body runs, which is why the body can already call
    // StartupAsync on it.
    SingletonRef<CustomizationManager> customizations = CustomizationManager::Create();
    Ref<SceneObject> root;
    Ref<AvatarsSelectionController> picker;
};

TEST_F(AvatarPickerTest, TheAssigningListShowsTheUsersAvatarsFirstAndTheLockedOnesAfter) {
    ASSERT_TRUE(picker);
    auto data = std::make_shared<AvatarsSelectionData>();
    data->CreationData = std::make_shared<AvatarCreationData>();
    picker->Init(data);
    // Init returns before the avatars are there, so the list is polled. Reading it straight away
    // could find it empty.
    ASSERT_TRUE(StepUntil([&] { return !picker->SortedAvatarDefinitions().isEmpty(); }));
    StepTime(1s);
    const QList<AvatarDefinitionPtr>& shown = picker->SortedAvatarDefinitions();
    // An empty availability text marks an avatar the user can use, so the first non-empty one is
    // the boundary between the two groups.
    const auto firstLocked = std::ranges::find_if(shown, [&](const AvatarDefinitionPtr& avatar) {
        return !picker->GetAvailability(*avatar).isEmpty();
    });
    // With no locked avatar at all, firstLocked is the end and this check passes on an empty
    // range. It proves the order, not that locked avatars exist.
    EXPECT_TRUE(std::all_of(firstLocked, shown.end(), [&](const AvatarDefinitionPtr& avatar) {
        return !picker->GetAvailability(*avatar).isEmpty() && avatar->MyOwnedCount() == 0 &&
               !avatar->IsHidden();
    })) << "every avatar after the first locked one is locked too, and none is hidden";
    // A boundary at the very start would mean that the list opens with a locked avatar, or is
    // empty.
    EXPECT_NE(firstLocked, shown.begin()) << "the user has avatars of their own";
    Screenshot("customization/avatar-picker");

    // The locked avatars at the end are shown dimmed, as not owned.
    Hands hands{*this};
    const float middle = ScreenSpace::Width() / 2;
    // Each drag covers 0.9 - 0.25 = 0.65 of the screen height, so four cover 2.6 screens before
    // any momentum. The pauses let the list move on between drags.
    for (int fling = 0; fling < 4; ++fling) {
        hands.Drag({middle, ScreenSpace::Height() * 0.25F}, {middle, ScreenSpace::Height() * 0.9F}, 12);
        StepTime(0.5s);
    }
    StepTime(1s);
    Screenshot("customization/avatar-picker-locked");
}

TEST_F(AvatarPickerTest, ASearchNarrowsTheAvatarsByNameWhateverTheCaseAndIsReported) {
    auto data = std::make_shared<AvatarsSelectionData>();
    data->CreationData = std::make_shared<AvatarCreationData>();
    picker->Init(data);
    ASSERT_TRUE(StepUntil([&] { return !picker->SortedAvatarDefinitions().isEmpty(); }));
    const QString name = picker->SortedAvatarDefinitions().first()->Name();
    // Taken from an avatar in the list, so at least one match is certain, and upper-cased to test
    // that case is ignored: a name such as "Abbey" would be searched as "ABB".
    const QString typed = name.left(3).toUpper();
    const Ref<SortFilterView> bar =
        root->FindDescendant("AvatarsSelection")->GetComponentInChildren<SortFilterView>();
    ASSERT_TRUE(bar);
    bar->SearchEvent.Raise(typed);
    ASSERT_TRUE(StepUntil([&] {
        const QList<AvatarDefinitionPtr>& shown = picker->SortedAvatarDefinitions();
        // The emptiness check matters because all_of is true for an empty list, so a list cleared
        // during the search would otherwise end the wait too early.
        return !shown.isEmpty() && std::ranges::all_of(shown, [&](const AvatarDefinitionPtr& avatar) {
            return avatar->Name().contains(typed, Qt::CaseInsensitive);
        });
    }));
    EXPECT_EQ(TrackedEvents().Count("avatars_selection_search"), 1);
    EXPECT_TRUE(TrackedEvents().Metadata("avatars_selection_search").contains(typed));
}

TEST_F(AvatarPickerTest, TheAvatarTabStartsItsPickerOnTheOwnAvatarsAndIsOfferedWhileCustomizingIsOn) {
    // The tab starts hidden and is activated before TabSetUp is called on its controller.
    root->FindDescendant("tab")->SetActive(true);
    const Ref<AvatarsSelectionTabController> tab =
        root->FindDescendant("tab")->GetComponent<AvatarsSelectionTabController>();
    ASSERT_TRUE(tab);
    // Held by a shared pointer that the callback copies, because the callback is registered with a
    // lifetime that never ends and may outlive this test's locals.
    const auto states = std::make_shared<QList<bool>>();
    TabCallbacks callbacks;
    callbacks.setState = {Lifetime::Forever(),
                          [states](int, bool enabled, std::optional<int>) { states->append(enabled); }};
    tab->TabSetUp({}, 0, callbacks);
    StepTime(0.2s);
    // Comparing whole lists also checks that the state was reported exactly once.
    EXPECT_EQ(*states, QList<bool>{AvatarsSelectionController::SelectionAvailable()});
    // The picker was never given Init here, so its data can only have come through the tab.
    ASSERT_TRUE(picker->Data());
    EXPECT_EQ(std::dynamic_pointer_cast<AvatarsSelectionData>(picker->Data())->ListType,
              AvatarListType::Mine);
}

} // namespace
} // namespace Vexlin::Testing
