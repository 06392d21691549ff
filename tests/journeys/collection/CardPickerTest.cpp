/*
 * Opens the card pickers as a screen through Navigator, as a popup for cards and as a tabbed popup
 * for cards and avatars, and checks what the caller hears at the end. A test fills a data object
 * with limits and callbacks, shows the picker on it, works it by touch and then reads what
 * OnComplete wrote into the test's locals. The data is held by shared pointer, so it can be
 * altered and the same popup shown on it again. Ending counts the calls as well as keeping their
 * arguments, because an ending is to be heard once.
 */
#include "cards/items/DisplayableItemCreationData.h"
#include "cards/views/CollectibleCreationData.h"
#include "engine/controls/Button.h"
#include "engine/tasks/Tasks.h"
#include "features/collection/presentation/CollectionController.h"
#include "features/collection/presentation/selection/CollectiblesSelectionController.h"
#include "features/collection/presentation/selection/CollectiblesSelectionPopupController.h"
#include "features/collection/presentation/selection/CollectiblesSelectionSceneController.h"
#include "features/collection/presentation/selection/ItemsSelectionPopupController.h"
#include "features/customization/presentation/AvatarsSelectionController.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/support/app/Journey.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/trays/FloatingPopupController.h"

namespace Vexlin::Testing {
namespace {

using namespace Collection;
using Collectibles::CollectibleCreationData;
using DisplayableItems::LayerType;

/// The grid's first card, as a feature's automatic choice might find it.
Task<QList<Collectibles::CollectibleModelPtr>> FirstCard(Ref<CollectionController> grid) {
    // The grid is taken by value, so the coroutine holds its own reference across the wait. An
    // index without a card gives an empty list, not a list with a null in it.
    const Collectibles::CollectibleModelPtr card = co_await grid->GetCollectibleModelAtIndex(0);
    co_return card ? QList{card} : QList<Collectibles::CollectibleModelPtr>();
}

/// The card pickers as a feature opens them: the screen through the screen table, the popups over the
/// current screen.
struct CardPicker : Journey {
    /// The user's own cards, each with the selection layer.
    static CollectionInitializationData OwnCards() {
        CollectionInitializationData grid(Collectibles::ScreenTypes::MY_COLLECTION,
                                          Profile::ProfileManager::Instance()->ProfileId());
        auto creation = std::make_shared<CollectibleCreationData>();
        // Assigned, not appended, so selection is the one layer this list asks for.
        creation->LayerTypes = {LayerType::Selection};
        grid.collectibleCreationData = creation;
        return grid;
    }

    /// Adds one copy of the card shown at `index` of the grid.
    void AddCard(int index) {
        // Nth counts from 0 among the add buttons found. The half second lets the pick reach the
        // counters before a test reads them.
        Tap(Locator("SelectionAdd").Nth(index));
        StepTime(0.5s);
    }

    // Asks the button itself, since one that cannot be pressed may still be on the window.
    bool Usable(const Locator& button) { return Find<Button>(button)->IsInteractable(); }

    /// The avatar tab is offered while customizing avatars is on.
    void LaunchWithAvatars() {
        LaunchSignedIn("DemoCollector", {.settings = "[FeatureStates]\nCustomizeAvatar = On\n"});
    }

    Ref<ItemsSelectionPopupController> OpenItemsPopup() {
        // Each call shows a new host with a popup of its own, so a test can get a popup that holds
        // nothing from an earlier showing.
        const Ref<SceneObject> host = Show("sortOrder: 20; ItemsSelectionPopupTemplate {}");
        return host->GetComponentInChildren<ItemsSelectionPopupController>();
    }

    /// Cards and avatars under a shared limit of 5.
    static RedeemableItemsSelectionPopupDataPtr CardsAndAvatars() {
        auto data = std::make_shared<RedeemableItemsSelectionPopupData>();
        data->SelectCount = 5;
        // emplace() puts a default object into the optional, which has to be there before its
        // InitializationData is set through the arrow. For the avatars the default object is
        // enough.
        data->CollectiblesData.emplace();
        data->CollectiblesData->InitializationData = OwnCards();
        data->AvatarsData.emplace();
        return data;
    }

    // The code starts as UNKNOWN_ERROR, which no test expects, so an ending that was not reported
    // cannot pass for SUCCESS or CANCELLED.
    struct Ending {
        int calls = 0;
        std::optional<CollectibleSelection> selection;
        GeneralResponseCode code = GeneralResponseCode::UNKNOWN_ERROR;
        QString message;
        /// Whether the popup's tray was still up when the caller heard.
        bool trayShown = false;

        void Note(const std::optional<CollectibleSelection>& ended, GeneralResponseCode endedWith,
                  const QString& saying) {
            // The count grows while the other fields are overwritten: a second ending shows in
            // calls, and the rest tells what was heard last.
            ++calls;
            selection = ended;
            code = endedWith;
            message = saying;
        }
    };
};

TEST_F(CardPicker, TheScreenCountsAgainstTheLimitAsksBeforeCancellingAndReturnsTheChoice) {
    LaunchSignedIn();
    auto data = std::make_shared<CollectiblesSelectionSceneData>();
    data->InitializationData = OwnCards();
    // With a limit of 3 and a minimum of 2, one card is too few to accept and two are enough,
    // although the limit is not reached.
    data->SelectCount = 3;
    data->MinimumSelectCount = 2;
    Ending ending;
    data->OnComplete = {Lifetime::Forever(),
                        [&](const auto& selection, GeneralResponseCode code, const QString& message) {
                            ending.Note(selection, code, message);
                        }};
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        LayoutDefinitions::GetCollectiblesSelectionScreen("Cards/SELECT_CARDS", Value::Box(data)));
    WaitFor("SelectionAdd");
    StepTime(2s);
    EXPECT_EQ(TextOf("SelectedCount"), "0/3");

    AddCard(0);
    EXPECT_EQ(TextOf("SelectedCount"), "1/3");
    EXPECT_FALSE(Usable("AcceptSelection")) << "one card is below the minimum of two";
    Screenshot("collection/picker-one-of-three");

    // The same card a second time: copies are counted, not different cards, so 1/3 becomes 2/3.
    AddCard(0);
    EXPECT_EQ(TextOf("SelectedCount"), "2/3");
    EXPECT_TRUE(Usable("AcceptSelection"));

    // Two copies are picked, so cancelling asks first. "Common/Cancel" turns the question down and
    // leaves the picks alone, which is why the Accept below still returns 2.
    Tap("CancelSelection");
    WaitFor(Term("Cards/MSG_SURE_TO_CANCEL_COLLECTIBLES_ADDING"));
    Screenshot("collection/picker-cancel-question");
    Tap(Term("Common/Cancel"));
    WaitUntilGone(Term("Cards/MSG_SURE_TO_CANCEL_COLLECTIBLES_ADDING"));
    EXPECT_EQ(ending.calls, 0) << "keeping on picking ends nothing";

    Tap("AcceptSelection");
    WaitUntilTrue("the picking to end", [&] { return ending.calls > 0; });
    EXPECT_EQ(ending.calls, 1);
    EXPECT_EQ(ending.code, GeneralResponseCode::SUCCESS);
    ASSERT_TRUE(ending.selection);
    // TotalCount adds up copies, so one card picked twice gives 2.
    EXPECT_EQ(TotalCount(ending.selection), 2);
    EXPECT_TRUE(ending.message.isEmpty());
    // The screen closes itself after an accepted choice here; the test of the second layout turns
    // that off with NavigateBack.
    WaitUntilGone("SelectionCanvas");
}

TEST_F(CardPicker, AutoSelectFillsTheLimitAndThePreviewTakesSingleCardsOut) {
    LaunchSignedIn();
    auto data = std::make_shared<CollectiblesSelectionSceneData>();
    data->InitializationData = OwnCards();
    data->SelectCount = 3;
    data->PreviewModes = {Collectibles::ViewMode::GRID, Collectibles::ViewMode::LIST};
    // Counts how often the picker asks for an automatic choice. The first press of the button asks
    // once; the later press finds cards picked and clears them without asking, so this stays at 1.
    int asked = 0;
    data->OnAutoSelect = {Lifetime::Forever(),
                          [&asked](Ref<CollectionController> grid, auto, CancellationToken) {
                              ++asked;
                              // One card comes back while the limit is 3, and the picker fills the
                              // rest with further copies of it, so SelectedCount reads 3 below.
                              return FirstCard(grid);
                          }};
    std::optional<CollectibleSelection> chosen;
    data->OnComplete = {Lifetime::Forever(), [&](const auto& selection, GeneralResponseCode, const QString&) {
                            chosen = selection;
                        }};
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        LayoutDefinitions::GetCollectiblesSelectionScreen("Cards/SELECT_CARDS", Value::Box(data)));
    WaitFor("SelectionAdd");
    StepTime(2s);

    Tap("AutoSelect");
    StepTime(1s);
    EXPECT_EQ(asked, 1);
    const auto picker = Find<CollectiblesSelectionController>("RegularSelection");
    EXPECT_EQ(picker->SelectedCount(), 3) << "the first card's copies, up to the limit";
    // With cards picked, the same button offers to deselect.
    EXPECT_EQ(TextOf(Locator("AutoSelect")), Term("Crafting/Deselect"));

    Tap("PreviewSelection");
    WaitFor(Locator("RemoveCard").In("PickedCards"));
    StepTime(1s);
    Screenshot("collection/picker-preview");
    EXPECT_EQ(CountSeen(Locator("RemoveCard").In("PickedCards")), 3) << "one entry for each copy";
    // Takes out a single copy. The three entries stand for the same card, yet two of them have to
    // stay.
    Tap(Locator("RemoveCard").In("PickedCards").Nth(0));
    StepTime(1s);
    EXPECT_EQ(picker->SelectedCount(), 2);
    EXPECT_EQ(CountSeen(Locator("RemoveCard").In("PickedCards")), 2);

    // Goes back from the preview to the grid, where the picks are the same: the two copies left
    // are what the next press clears.
    Tap("EditSelection");
    WaitFor("SelectionAdd");
    Tap("AutoSelect");
    StepTime(0.5s);
    EXPECT_EQ(picker->SelectedCount(), 0) << "auto select deselects what is chosen";
    EXPECT_EQ(asked, 1);

    // A card of the preview opens the card detail screen, over the picker.
    AddCard(1);
    Tap("PreviewSelection");
    WaitFor(Locator("CardName").In("PickedCards"));
    StepTime(1s);
    Tap(Locator("CollectibleThumbnail").In("PickedCards"));
    WaitFor("Mode");
    StepTime(1s);
    Screenshot("collection/picker-preview-detail");
    EXPECT_FALSE(chosen) << "the picking goes on";
}

TEST_F(CardPicker, TheSecondLayoutPicksAndAnUnchangedCancelEndsAtOnceLeavingTheScreenOpen) {
    LaunchSignedIn();
    auto data = std::make_shared<CollectiblesSelectionSceneData>();
    data->InitializationData = OwnCards();
    // Chooses the second layout, whose controls are found under "ImprovedSelection". With
    // NavigateBack off, the end of the picking leaves the screen where it is.
    data->UseImprovedView = true;
    data->NavigateBack = false;
    Ending ending;
    data->OnComplete = {Lifetime::Forever(),
                        [&](const auto& selection, GeneralResponseCode code, const QString& message) {
                            ending.Note(selection, code, message);
                        }};
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        LayoutDefinitions::GetCollectiblesSelectionScreen("Cards/SELECT_CARDS", Value::Box(data)));
    WaitFor(Locator("SelectionAdd").In("ImprovedSelection"));
    EXPECT_FALSE(Sees("RegularSelection"));
    EXPECT_FALSE(Sees("SelectionHint"));

    // Nothing has been picked, so this ends the picking at once as CANCELLED, unlike the first
    // test, where two picked copies bring up the question.
    Tap(Locator("CancelSelection").In("ImprovedSelection"));
    StepTime(1s);
    EXPECT_FALSE(Sees(Term("Cards/MSG_SURE_TO_CANCEL_COLLECTIBLES_ADDING"))) << "nothing to throw away";
    EXPECT_EQ(ending.calls, 1);
    EXPECT_EQ(ending.code, GeneralResponseCode::CANCELLED);
    // Gives a navigation set off by the ending time to finish, so that a screen about to close
    // would be gone by the check.
    StepTime(2s);
    EXPECT_TRUE(Sees(Locator("SelectionAdd").In("ImprovedSelection"))) << "the screen stays";
}

TEST_F(CardPicker, ThePopupReportsAnAcceptedChoiceOnlyOnceItHasClosed) {
    LaunchSignedIn();
    const Ref<SceneObject> host = Show("sortOrder: 20; CollectiblesSelectionPopupTemplate {}");
    const Ref<CollectiblesSelectionPopupController> popup =
        host->GetComponentInChildren<CollectiblesSelectionPopupController>();
    // Found before the popup is shown, because the callback needs it at the moment it runs.
    const Ref<FloatingPopupController> tray =
        host->FindDescendant("FloatingTray")->GetComponent<FloatingPopupController>();
    auto data = std::make_shared<CollectiblesSelectionPopupData>();
    data->CollectiblesData.InitializationData = OwnCards();
    data->SelectCount = 3;
    Ending ending;
    data->OnComplete = {Lifetime::Forever(),
                        [&](const auto& selection, GeneralResponseCode code, const QString& message) {
                            ending.Note(selection, code, message);
                            // Read inside the callback: the test itself looks later, when the tray
                            // could have closed after the report and the order could no longer be
                            // told.
                            ending.trayShown = tray->Object()->IsActive();
                        }};
    popup->Show(data, false);
    WaitFor("SelectionAdd");
    StepTime(2s);
    AddCard(1);
    Screenshot("collection/picker-popup");
    Tap("AcceptSelection");
    WaitUntilTrue("the popup to report", [&] { return ending.calls > 0; });
    EXPECT_EQ(ending.code, GeneralResponseCode::SUCCESS);
    EXPECT_EQ(TotalCount(ending.selection), 1);
    EXPECT_FALSE(ending.trayShown) << "the caller hears after the tray has gone";

    // Closed by the user while picking: cancelled, once.
    ending = {};
    // The same data and callback serve again. ending was reset just before, so its count covers
    // this showing alone.
    popup->Show(data, true);
    WaitFor("SelectionAdd");
    StepTime(1s);
    AddCard(0);
    // Dragging the tray down ends the picking without a question, even with a card picked, and the
    // pick is dropped: the caller gets no selection.
    Swipe("TrayGrip", Direction::Down);
    WaitUntilTrue("the popup to report", [&] { return ending.calls > 0; });
    // Leaves time for a second report, so that the count of 1 means something.
    StepTime(1s);
    EXPECT_EQ(ending.calls, 1);
    EXPECT_EQ(ending.code, GeneralResponseCode::CANCELLED);
    EXPECT_FALSE(ending.selection);
    EXPECT_EQ(ending.message, "Cancelled");
}

TEST_F(CardPicker, TheTabbedPopupCountsEveryKindAgainstOneLimitAndKeepsEachCopy) {
    LaunchWithAvatars();
    const Ref<ItemsSelectionPopupController> popup = OpenItemsPopup();
    const RedeemableItemsSelectionPopupDataPtr data = CardsAndAvatars();
    std::optional<RedeemableItems> accepted;
    int changes = 0;
    // Counts what the caller is told about changes: the two copies and the avatar picked below
    // make 3.
    data->OnSelectionChanged = {Lifetime::Forever(),
                                [&](const std::optional<RedeemableItems>&) { ++changes; }};
    GeneralResponseCode ended = GeneralResponseCode::UNKNOWN_ERROR;
    data->OnComplete = {Lifetime::Forever(), [&](const std::optional<RedeemableItems>& items,
                                                 GeneralResponseCode code, const QString&) {
                            ended = code;
                            accepted = items;
                        }};
    popup->Show(data);
    WaitFor(Locator("SelectionAdd").In("CardsTab"));
    StepTime(2s);
    EXPECT_EQ(TextOf("SelectedItemsCount"), "0/5");
    EXPECT_FALSE(Usable("AcceptItems")) << "nothing differs from the start";

    AddCard(0);
    Tap(Locator("SelectionPlus").In("CardsTab"));
    StepTime(0.5s);
    // Two copies of a card share one entry. The list has size 1 with a Count of 2, while the label
    // counts copies and reads 2/5.
    ASSERT_EQ(popup->Items().size(), 1);
    EXPECT_EQ(popup->Items()[0]->Count(), 2) << "a second copy of a listed card counts";
    EXPECT_EQ(TextOf("SelectedItemsCount"), "2/5");

    Tap(Term("Cards/TAB_AVATARS"));
    WaitFor(Locator("SelectionAdd").In("AvatarsSelection"));
    StepTime(1s);
    Tap(Locator("SelectionAdd").In("AvatarsSelection").Nth(0));
    StepTime(0.5s);
    EXPECT_EQ(TextOf("SelectedItemsCount"), "3/5");
    EXPECT_TRUE(Usable("AcceptItems"));
    Screenshot("collection/items-three-of-five");
    // A single-copy item's remove button takes the add button's place: under the middle of the item, as the
    // add button of the item below it is.
    const float below =
        hands.CentreOf(Find<QQuickItem>(Locator("SelectionAdd").In("AvatarsSelection").Nth(1))).x;
    EXPECT_NEAR(hands.CentreOf(Find<QQuickItem>(Locator("SelectionRemove").In("AvatarsSelection"))).x, below,
                1);
    // Each tab may use what the other leaves of the shared 5. One avatar leaves 5 - 1 = 4 for the
    // cards, and two card copies leave 5 - 2 = 3 for the avatars.
    EXPECT_EQ(popup->CollectiblesSelectionData()->SelectCount, 4)
        << "the cards may fill what the avatar leaves";
    EXPECT_EQ(popup->AvatarsSelectionController()->Data()->SelectCount, 3);
    EXPECT_EQ(changes, 3);

    // Taking the card entry out unpicks both of its copies.
    const int cardEntry =
        popup->Items()[0]->ItemType() == Redemption::RedeemableItemData::Type::Collectible ? 0 : 1;
    // RemoveItem takes an index into Items(), and the lookup above spares the test from relying on
    // the order of card and avatar. The entry goes with both copies, so 3/5 falls to 1/5.
    popup->RemoveItem(cardEntry);
    StepTime(0.5s);
    EXPECT_EQ(popup->CollectiblesSelectionController()->SelectedCount(), 0);
    EXPECT_EQ(TextOf("SelectedItemsCount"), "1/5");
    EXPECT_EQ(changes, 3) << "a removal by the caller is not reported back to it";

    Tap("AcceptItems");
    StepTime(1s);
    EXPECT_EQ(ended, GeneralResponseCode::SUCCESS);
    ASSERT_TRUE(accepted);
    // The card entry was taken out before accepting, so the avatar is what remains to be returned.
    ASSERT_EQ(accepted->size(), 1);
    EXPECT_EQ(accepted->at(0)->ItemType(), Redemption::RedeemableItemData::Type::Avatar);

    // Shown again on the accepted list: it starts unchanged, and each change is heard once.
    data->SelectedItems = accepted;
    popup->Show(data);
    WaitFor(Term("Cards/TAB_CARDS"));
    StepTime(1s);
    EXPECT_EQ(TextOf("SelectedItemsCount"), "1/5");
    // Accepting depends on a difference from the starting list, not on the list being empty: one
    // avatar is picked, but nothing has changed yet.
    EXPECT_FALSE(Usable("AcceptItems"));
    // The card tab was hidden while its grid loaded again; it shows the cards all the same.
    Tap(Term("Cards/TAB_CARDS"));
    WaitFor(Locator("SelectionAdd").In("CardsTab"));
    AddCard(0);
    ASSERT_EQ(popup->Items().size(), 2);
    EXPECT_EQ(popup->Items()[1]->Count(), 1);
    EXPECT_EQ(TextOf("SelectedItemsCount"), "2/5");
    // Drops the card just added. The caller gets no items, and the popup's two entries go back to
    // the one it was shown with.
    Tap("CancelItems");
    StepTime(1s);
    EXPECT_EQ(ended, GeneralResponseCode::CANCELLED);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(popup->Items().size(), 1) << "cancel puts the starting list back";
}

TEST_F(CardPicker, TheTabbedPopupStartsFromItsListWhateverItsAvatarTabHeldBefore) {
    LaunchWithAvatars();
    Ref<ItemsSelectionPopupController> popup = OpenItemsPopup();
    const RedeemableItemsSelectionPopupDataPtr data = CardsAndAvatars();
    std::optional<RedeemableItems> ended;
    data->OnComplete = {Lifetime::Forever(), [&](const std::optional<RedeemableItems>& items,
                                                 GeneralResponseCode, const QString&) { ended = items; }};
    // Looks the controller up through popup at each call. popup is replaced further down, and a
    // controller stored here would still belong to the first one.
    const auto avatars = [&] { return popup->AvatarsSelectionController(); };
    const auto avatarTab = [&] {
        // Matches a label that contains the term, so further text on the tab does no harm.
        Tap(Locator::Containing(Term("Cards/TAB_AVATARS")));
        WaitFor(Locator("SelectionAdd").In("AvatarsSelection"));
        StepTime(1s);
    };

    // The first avatar, chosen and accepted.
    popup->Show(data);
    WaitFor(Term("Cards/TAB_AVATARS"));
    avatarTab();
    Tap(Locator("SelectionAdd").In("AvatarsSelection").Nth(0));
    StepTime(0.5s);
    Tap("AcceptItems");
    StepTime(1s);
    ASSERT_TRUE(ended);
    ASSERT_EQ(ended->size(), 1);
    // Kept as a copy, because the callback overwrites ended when the next showing is cancelled.
    const RedeemableItems first = *ended;

    // Shown on that list, the user swaps it for another avatar and cancels: the tab still holds the other.
    data->SelectedItems = first;
    popup->Show(data);
    avatarTab();
    Tap(Locator("SelectionRemove").In("AvatarsSelection").Nth(0));
    StepTime(0.5s);
    // With the first avatar removed, its add button is back in place, so Nth(1) is the second
    // avatar and not the one just taken out.
    Tap(Locator("SelectionAdd").In("AvatarsSelection").Nth(1));
    StepTime(0.5s);
    // One out and one in leaves the count at 1/5, so the label alone cannot tell the swap from the
    // starting state.
    EXPECT_EQ(TextOf("SelectedItemsCount"), "1/5");
    Tap("CancelItems");
    StepTime(1s);

    // Shown again on the first avatar: it is the one picked, once, and nothing differs from the start.
    popup->Show(data);
    avatarTab();
    EXPECT_EQ(TextOf("SelectedItemsCount"), "1/5");
    ASSERT_EQ(popup->Items().size(), 1);
    EXPECT_EQ(popup->Items()[0]->Count(), 1);
    EXPECT_FALSE(Usable("AcceptItems"));
    // The tab's own picks are counted besides the popup's list. Had the tab kept the other avatar
    // next to the starting one, this would read 2.
    EXPECT_EQ(avatars()->SelectedCount(), 1);

    // A new popup, shown at once on that list, picks the avatar in its tab too.
    popup = OpenItemsPopup();
    popup->Show(data);
    avatarTab();
    EXPECT_EQ(avatars()->SelectedCount(), 1) << "the starting avatar is picked in its tab";
    // No cards are picked, so the avatars may use 5 - 0 = 5. Their own pick does not lower their
    // share.
    EXPECT_EQ(avatars()->Data()->SelectCount, 5) << "and the tab has its share of the limit";
    EXPECT_EQ(TextOf("SelectedItemsCount"), "1/5");
    EXPECT_FALSE(Usable("AcceptItems"));
    Screenshot("collection/items-started-on-an-avatar");
}

TEST_F(CardPicker, TheTabbedPopupClosedByTheUserEndsAsCancelledOnce) {
    LaunchWithAvatars();
    const Ref<ItemsSelectionPopupController> popup = OpenItemsPopup();
    const RedeemableItemsSelectionPopupDataPtr data = CardsAndAvatars();
    int calls = 0;
    GeneralResponseCode ended = GeneralResponseCode::UNKNOWN_ERROR;
    std::optional<RedeemableItems> items;
    data->OnComplete = {Lifetime::Forever(), [&](const std::optional<RedeemableItems>& chosen,
                                                 GeneralResponseCode code, const QString&) {
                            ++calls;
                            ended = code;
                            items = chosen;
                        }};
    popup->Show(data);
    WaitFor(Locator("SelectionAdd").In("CardsTab"));
    StepTime(2s);
    // Gives the closing something to drop; without a pick, the empty list at the end would prove
    // nothing.
    AddCard(0);
    EXPECT_EQ(TextOf("SelectedItemsCount"), "1/5");

    Swipe("TrayGrip", Direction::Down);
    WaitUntilTrue("the popup to report", [&] { return calls > 0; });
    // Time for a second report to arrive before the calls are counted.
    StepTime(1s);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ended, GeneralResponseCode::CANCELLED);
    EXPECT_FALSE(items);
    // SelectedItems was not set for this showing, so the list it started from is the empty one.
    EXPECT_TRUE(popup->Items().isEmpty()) << "the starting list is put back";
}

} // namespace
} // namespace Vexlin::Testing
