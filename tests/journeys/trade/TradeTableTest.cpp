/*
 * Plays trades through the app's own screens and checks three things: what is shown, what the
 * sandbox server was sent, and what the open table's model holds. The usual path is to sign in,
 * take a trade from the manager's list or build one in memory, go straight to its table, wait for
 * one of its buttons and put the guide away. Signing in has to come first, because the list
 * belongs to the signed-in user. Taps then run through the app's confirmation popups, and the
 * recorded requests are compared by exact count, so a repeated send fails a test as a missing one
 * does.
 */
#include "core/localization/I2Loc.h"
#include "core/session/AuthorizationManager.h"
#include "engine/controls/Button.h"
#include "features/collection/presentation/detail/CollectibleDetailInitializationData.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfilePorts.h"
#include "features/trade/business/TradeManager.h"
#include "features/trade/presentation/table/TradeDetailController.h"
#include "features/trade/presentation/table/TradeDetailInitializationData.h"
#include "features/trade/presentation/table/TradeSideTableController.h"
#include "tests/support/app/Journey.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"
#include "ui/navigation/bars/FeatureScreens.h"

namespace Vexlin::Testing {
namespace {

using namespace Trade;
/// The first trade screen explains trading once; the explanation is put away.
void PutAwayTheGuide(Journey& journey) {
    // The look for the guide below is made once and doesn't wait, so this second gives the guide
    // time to appear. A run that doesn't show it passes straight through.
    journey.StepTime(1s);
    if (journey.Sees(I2Loc::Get("FTUE/GUIDE_TRADE_CLOSE"))) {
        journey.Tap(I2Loc::Get("FTUE/GUIDE_TRADE_CLOSE"));
        journey.StepTime(1s);
    }
}

/// Writes a comment through the entry popup that `button` opens, agreeing to the guidelines on the way.
void WriteComment(Journey& journey, const QString& button, const QString& text) {
    journey.Tap(button);
    // The guidelines may not be asked for, so their button is optional. Either way the entry popup
    // has to follow.
    if (journey.Sees("Agree")) {
        journey.Tap("Agree");
    }
    journey.WaitFor("CommentEntryPopup");
    journey.Type("Comment", text);
    // Returns right after the tap, without waiting for the popup to close or the request to go
    // out. Callers that need either one wait for it themselves.
    journey.Tap(Locator("Post").In("CommentEntryPopup"));
}

// Goes to the table without passing the trades list, so a trade that exists only in memory can be
// opened too. It doesn't wait for the screen: callers wait for one of its buttons next.
void Open(const TradeModelPtr& trade) {
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        LayoutDefinitions::GetLocalUserTradeDetailScreen(
            std::make_shared<TradeDetailInitializationData>(trade, false, std::nullopt, true)));
}

// Fixture for the tests of the table. Its helpers that look for a trade report a missing one
// through their result, since a fatal GoogleTest assertion can't be used in a function that
// returns a value; each test asserts on the result instead.
class TradeTable : public Journey {
protected:
    /// The signed-in user's trades, newest change first.
    QList<TradeModelPtr> Trades() {
        auto request = std::make_shared<TradeService::TradeInfoRequest>(
            TradeManager::CreateTradeInfoRequest(std::nullopt, SecondaryTradeFilter::All, 0));
        // A fetch that fails gives an empty list, the same as having no trades, so callers must be
        // ready to find nothing.
        return Await(TradeManager::Instance()->GetTradesAsync(request)).value_or(QList<TradeModelPtr>());
    }

    // Fetches the list anew on each call and returns its first match, or null if there is none.
    TradeModelPtr FirstPending(bool received) {
        for (const TradeModelPtr& trade : Trades()) {
            // FromMe() must differ from `received`: with true, trades from others pass, and with
            // false, the user's own. Bulk trades are passed over, so a test that needs one
            // searches or builds it itself.
            if (trade->GetTradeState() == TradeState::Pending && trade->FromMe() != received &&
                !trade->TradeInfo->IsBulk) {
                return trade;
            }
        }
        return nullptr;
    }

    /// Signs in as the demo collector and opens the newest trade that another collector sent.
    TradeModelPtr OpenFirstReceived() {
        // The settings text turns the Trade feature on for this run.
        LaunchSignedIn("DemoCollector", {.settings = "[FeatureStates]\nTrade = On\n"});
        const TradeModelPtr trade = FirstPending(true);
        // Null goes back to the test, whose ASSERT_TRUE then stops it before any button is looked
        // for.
        if (trade) {
            Open(trade);
            WaitFor("Accept");
            PutAwayTheGuide(*this);
            StepTime(1s);
        }
        return trade;
    }

    /// Answers the open trade, confirms, and gives its partner `stars` on the rating popup that follows;
    /// returns the ratings sent.
    std::vector<SandboxRequest> AnswerAndRate(const char* answer, int stars, const QString& screenshot) {
        // The order follows the popups: the answer asks for confirmation, and only its Ok leads to
        // the rating. The last wait is for the message that the trader was rated, so the rating
        // request is on record before it is read.
        Tap(answer);
        WaitFor(Term("Trades/Proceed"));
        Tap(Term("Common/Ok"));
        WaitFor("Rate");
        Screenshot(screenshot);
        // The stars are found by name: 4 gives "Star4".
        Tap(QString("Star%1").arg(stars));
        Tap("Rate");
        WaitFor(Term("Trades/Trader Rated"));
        return Requests("trading://trades/rate");
    }

    // Tells a button that can be pressed from one that is merely shown. The button is dereferenced
    // unchecked, so it must already be on screen.
    bool Usable(const Locator& button) { return Find<Button>(button)->IsInteractable(); }
    // Looks the controller up again on each call, so nothing is held from before a navigation.
    Ref<TradeDetailController> Table() { return Find<TradeDetailController>(Locator("Scripts")); }

    /// Opens a bulk trade not yet sent, with a card of a received trade on each side: one copy of the
    /// partner's, and `myCopies` of the user's.
    bool OpenNewBulkTrade(int myCopies) {
        // A received trade supplies a valid card for each side and both parties' ids. Both of its
        // sides must hold at least one card, because first() on an empty list is undefined.
        const TradeModelPtr received = FirstPending(true);
        if (!received) {
            return false;
        }
        const TradeSide theirs{{received->OtherCollectibles().first().first, 1}};
        const TradeSide mine{{received->MyCollectibles().first().first, myCopies}};
        // The partner's cards go first and the user's second. The user is the recipient of a
        // received trade, so its ToId is the user's own id. The `true` makes the trade bulk; the
        // test that starts from single cards passes false there.
        auto info = std::make_shared<ModifiableTradeInfo>(theirs, mine, received->OtherId(),
                                                          received->TradeInfo->ToId, received->OtherProfile(),
                                                          TradeTargetType::Targeted, true, nullptr);
        Open(std::make_shared<TradeModel>(info));
        return true;
    }
};

// A trade from someone else can be accepted, declined or countered. Withdrawing it or creating it
// isn't on offer.
TEST_F(TradeTable, AReceivedTradeIsAcceptedAndItsPartnerRated) {
    const TradeModelPtr trade = OpenFirstReceived();
    ASSERT_TRUE(trade);
    Screenshot("trade/received");
    EXPECT_TRUE(Sees("Decline"));
    EXPECT_TRUE(Sees("Update"));
    EXPECT_FALSE(Sees("Delete"));
    EXPECT_FALSE(Sees("Create"));

    const std::vector<SandboxRequest> rates = AnswerAndRate("Accept", 4, "trade/rate");
    const auto accepts = Requests("trading://trades/accept");
    ASSERT_EQ(accepts.size(), 1u);
    // The accept must carry the state id of the trade as it was fetched before opening, which ties
    // the answer to the terms the user was shown. indexOf gives -1 when the text is absent.
    EXPECT_NE(accepts[0].body.indexOf(trade->TradeStateId()), -1) << accepts[0].body.toStdString();
    ASSERT_EQ(rates.size(), 1u);
    // The rating travels as a number inside update_fields, so four stars must read 4 and not "4".
    EXPECT_NE(rates[0].body.indexOf(R"("update_fields":{"rating":4})"), -1) << rates[0].body.toStdString();
    WaitUntilGone("Accept");
}

TEST_F(TradeTable, AReceivedTradeIsDeclinedAndItsPartnerRated) {
    ASSERT_TRUE(OpenFirstReceived());
    const std::vector<SandboxRequest> rates = AnswerAndRate("Decline", 2, "trade/decline-rate");
    StepTime(0.5s);
    Screenshot("trade/declined-rated");
    ASSERT_EQ(Requests("trading://trades/decline").size(), 1u);
    ASSERT_EQ(rates.size(), 1u);
    // Beyond being sent, the rating must have been taken by the sandbox.
    EXPECT_EQ(rates[0].status, 200);
    WaitUntilGone("Decline");
}

TEST_F(TradeTable, ASentTradeIsWithdrawnAndAnUpdateIsOfferedOnlyOnceASideChanges) {
    LaunchSignedIn("DemoCollector", {.settings = "[FeatureStates]\nTrade = On\n"});
    // False asks for a trade that the user sent. It shows Delete where a received one shows
    // Accept.
    const TradeModelPtr sent = FirstPending(false);
    ASSERT_TRUE(sent);
    Open(sent);
    WaitFor("Delete");
    PutAwayTheGuide(*this);
    StepTime(1s);
    Screenshot("trade/sent");
    EXPECT_TRUE(Sees("Update"));
    EXPECT_FALSE(Sees("Accept"));

    Tap("Update");
    WaitFor("Submit");
    // Update turns the table into an editor at once, but Submit stays unusable while both sides
    // are as they were.
    EXPECT_FALSE(Usable("Submit")) << "nothing changed yet";
    EXPECT_TRUE(Sees("Exit"));
    // Leaving the editor brings Delete back, which the withdrawal below needs.
    Tap("Exit");
    WaitFor("Delete");

    Tap("Delete");
    WaitFor(Term("Trades/Proceed"));
    Tap(Term("Common/Yes"));
    WaitFor(Term("Trades/TRADE_SUCCESSFULLY_CANCELLED"));
    // Delete withdraws the trade by a cancel request, sent once and only after the Yes.
    EXPECT_EQ(Requests("trading://trades/cancel").size(), 1u);
}

TEST_F(TradeTable, ACounterSwapsThePartiesAndExitRestoresTheTradeAsOpened) {
    LaunchSignedIn("DemoCollector", {.settings = "[FeatureStates]\nTrade = On\n"});
    const TradeModelPtr received = FirstPending(true);
    ASSERT_TRUE(received);
    Open(received);
    WaitFor("Update");
    PutAwayTheGuide(*this);
    // Taken before Update is tapped and used until after Exit, so the checks follow one controller
    // through both changes of its active model.
    const auto controller = Find<TradeDetailController>(Locator("Scripts"));
    Tap("Update");
    WaitFor("Submit");
    ASSERT_TRUE(controller);
    // Countering makes the user the proposer: FromMe() is false on the trade as received, true
    // here, and false again after Exit.
    EXPECT_TRUE(controller->ActiveTradeModel()->FromMe()) << "the user now proposes";
    EXPECT_TRUE(Sees("TradingMode")) << "an editable trade may switch to bulk";
    EXPECT_FALSE(Sees("Expiry"));
    EXPECT_FALSE(Usable("Submit"));
    // Swapping the parties alone doesn't count as a change of cards, which is why Submit is
    // unusable.
    EXPECT_FALSE(controller->CheckIfCollectiblesChangedFromOriginalTrade());
    Screenshot("trade/counter");
    Tap("Exit");
    WaitFor("Accept");
    EXPECT_FALSE(controller->ActiveTradeModel()->FromMe());
    EXPECT_FALSE(controller->IsUpdating());
}

TEST_F(TradeTable, AnotherCollectorsCardIsAskedForAndTheTradeIsSentWithItsFirstComment) {
    LaunchSignedIn();
    const TradeModelPtr received = FirstPending(true);
    ASSERT_TRUE(received);
    const TradeSide theirs = received->OtherCollectibles();
    ASSERT_FALSE(theirs.isEmpty());
    auto detail = std::make_shared<CollectibleDetail::CollectibleDetailInitializationData>(nullptr);
    // The card's detail is opened with the partner as owner. From there the Trade button can tell
    // whom to ask and for which card.
    detail->CollectibleList = QList{theirs.first().first};
    detail->OwnerProfileId = received->OtherId();
    CollectibleDetail::OpenLocalCollectibleDetail(detail);
    // The bar is named so that another "Trade" on the screen can't be matched instead.
    WaitFor(Locator("Trade").In("SecondBar"));
    StepTime(1s);
    Tap(Locator("Trade").In("SecondBar"));
    WaitFor("Create");
    PutAwayTheGuide(*this);
    Screenshot("trade/new-from-card");
    // The card asked for lands on the partner's side and the user's side starts empty, so the
    // counts read 1/9 and 0/9. Create needs something on both.
    EXPECT_EQ(TextOf(Locator("SideCount").In("MySide")), "0/9");
    EXPECT_EQ(TextOf(Locator("SideCount").In("PartnerSide")), "1/9");
    EXPECT_FALSE(Usable("Create")) << "nothing is given yet";
    EXPECT_TRUE(Sees("Exit"));
    EXPECT_EQ(Analytics().Count("card.clicked_trade_menu"), 1);
}

TEST_F(TradeTable, ACommentGoesToTheServerAndTopsTheThreadAndASecondOneWaitsForTheTimer) {
    LaunchSignedIn();
    const TradeModelPtr trade = FirstPending(true);
    ASSERT_TRUE(trade);
    Open(trade);
    WaitFor("Accept");
    PutAwayTheGuide(*this);
    ScrollTo("AddComment", "TradePage");
    WriteComment(*this, "AddComment", "Would you add a second card?");
    // Posting ends later than the tap, so the test waits for the request itself before it reads
    // the body.
    WaitUntilTrue("the comment to be posted",
                  [&] { return Requests("trading://trades/comment").size() == 1; });
    StepTime(1s);
    EXPECT_NE(Requests("trading://trades/comment").front().body.indexOf("Would you add a second card?"), -1);
    Tap("ToggleComments");
    StepTime(1s);
    ScrollTo(Locator("CommentText").Nth(0), "TradePage");
    Screenshot("trade/comments");
    EXPECT_EQ(TextOf(Locator("CommentText").Nth(0)), "Would you add a second card?")
        << "the newest comment is first";
    // `trade` was fetched before the post and is counted on not to gain the new comment, hence the
    // one added: if it held 2, the title must be the plural text for 3.
    const int count = int(trade->TradeInfo->CommentModel->TradeComments.size()) + 1;
    EXPECT_EQ(TextOf("CommentsTitle"), I2Loc::GetPlural("Trades/COMMENT_COUNT", count));

    ScrollTo("AddComment", "TradePage");
    // The popup is worked by hand here because WriteComment would also tap Post. Text is typed
    // first, so that an empty box can't be what keeps Post unusable.
    Tap("AddComment");
    WaitFor("CommentEntryPopup");
    Type("Comment", "Or two?");
    StepTime(0.5s);
    EXPECT_FALSE(Usable(Locator("Post").In("CommentEntryPopup"))) << "too soon after the last comment";
}

TEST_F(TradeTable, TheThreadShowsEachSideApartTakesACommentAndPullingItLoadsWhatCameMeanwhile) {
    LaunchSignedIn();
    const TradeModelPtr trade = FirstPending(true);
    ASSERT_TRUE(trade);
    Open(trade);
    WaitFor("Accept");
    PutAwayTheGuide(*this);
    // Kept as a number before anything is posted, so later changes to the thread can't move it.
    const qsizetype before = trade->TradeInfo->CommentModel->TradeComments.size();
    ASSERT_GE(before, 1);
    Tap("ViewComments");
    WaitFor("CommentHistory");
    StepTime(1s);
    Screenshot("trade/comment-history");
    EXPECT_TRUE(Sees(Locator("PartnerHistoryComment").In("CommentHistory"))) << "TradeWinds' comment";
    // With no comment of the user's own at the start, the wait for one further down can be met
    // only by the comment posted there.
    EXPECT_FALSE(Sees(Locator("OwnHistoryComment").In("CommentHistory")));

    // The user's own comment goes to the server and joins the thread on the other side.
    WriteComment(*this, "AddHistoryComment", "Deal, if you add a foil");
    WaitFor(Locator("OwnHistoryComment").In("CommentHistory"));
    EXPECT_EQ(TextOf(Locator("OwnHistoryComment").In("CommentHistory")), "Deal, if you add a foil");
    EXPECT_EQ(Requests("trading://trades/comment").size(), 1u);
    EXPECT_EQ(Analytics().Count("tradetable.post_comment"), 1);

    // A comment that reaches the trade from elsewhere shows once the thread is pulled to load again.
    ASSERT_TRUE(Await(TradeManager::Instance()->AddTradeCommentAsync(trade->Id(), "Sent from my tablet")));
    StepTime(0.5s);
    EXPECT_FALSE(Sees("Sent from my tablet"));
    Drag("CommentHistory", Vector2(0, -1600));
    WaitFor("Sent from my tablet");
    StepTime(1s);
    Screenshot("trade/comment-history-refreshed");

    Tap("CloseComments");
    WaitUntilGone("CommentHistory");
    const auto table = Find<TradeDetailController>(Locator("Scripts"));
    // Two were added, one through the popup and one through the manager: a thread of 1 must now
    // hold 3. Having both shows that the table took over the reloaded thread and not just the
    // user's own post.
    EXPECT_EQ(table->ActiveTradeModel()->TradeInfo->CommentModel->TradeComments.size(), before + 2)
        << "the table takes the thread back";
    ScrollTo("CommentsTitle", "TradePage");
    EXPECT_EQ(TextOf("CommentsTitle"), I2Loc::GetPlural("Trades/COMMENT_COUNT", int(before) + 2))
        << "the table's own comments show the thread as it came back";
}

TEST_F(TradeTable, AnUpdateIsSubmittableOnlyWhileItChangesASide) {
    LaunchSignedIn();
    const TradeModelPtr sent = FirstPending(false);
    ASSERT_TRUE(sent);
    Open(sent);
    WaitFor("Update");
    PutAwayTheGuide(*this);
    Tap("Update");
    WaitFor("Submit");
    // The same button is checked before and after a card is added, so the change of the side is
    // what makes it usable.
    EXPECT_FALSE(Usable("Submit"));
    Tap(Locator("EditSide").In("MySide"));
    WaitFor("SelectionAdd");
    // Lets the picker settle after its first card shows, before one is tapped.
    StepTime(2s);
    Tap(Locator("SelectionAdd").Nth(0));
    StepTime(0.5s);
    Tap("AcceptSelection");
    WaitUntilTrue("the side to change", [&] { return Usable("Submit"); });
    Screenshot("trade/update-changed");
    Tap("Submit");
    WaitFor(Term("Trades/Proceed"));
    Tap(Term("Common/Ok"));
    WaitUntilTrue("the update to be sent", [&] { return Requests("trading://trades/update").size() == 1; });
    const QString body = Requests("trading://trades/update").front().body;
    // The update must name an existing trade by id under filter_fields and carry the cards of the
    // proposing side.
    EXPECT_NE(body.indexOf(R"("filter_fields":{"id":")"), -1) << body.toStdString();
    EXPECT_NE(body.indexOf("from_definition_ids"), -1);
    WaitFor(Term("Trades/Trade Sent Successfully"));
}

TEST_F(TradeTable, SwitchingSeveralCardsToBulkAsksFirstAndKeepsTheFirstCard) {
    LaunchSignedIn();
    // Three of the user's cards, from the trades that give them away, against one of a partner's.
    const TradeModelPtr received = FirstPending(true);
    ASSERT_TRUE(received);
    TradeSide mine;
    // Collects three different cards, one copy each, going on through the list without adding once
    // three are held. If the trades give away A, A, B, C and D, the result is A, B and C. The
    // first card passes because none_of is true for an empty list.
    for (const TradeModelPtr& trade : Trades()) {
        for (const auto& entry : trade->MyCollectibles()) {
            if (mine.size() < 3 && std::ranges::none_of(mine, [&](const auto& kept) {
                    return kept.first->Id() == entry.first->Id();
                })) {
                mine.append({entry.first, 1});
            }
        }
    }
    ASSERT_EQ(mine.size(), 3);
    const TradeSide theirs{received->OtherCollectibles().first()};
    auto info = std::make_shared<ModifiableTradeInfo>(theirs, mine, received->OtherId(),
                                                      received->TradeInfo->ToId, received->OtherProfile(),
                                                      TradeTargetType::Targeted, false, nullptr);
    Open(std::make_shared<TradeModel>(info));
    WaitFor("TradingMode");
    PutAwayTheGuide(*this);
    const auto controller = Find<TradeDetailController>(Locator("Scripts"));
    Tap("TradingMode");
    WaitFor("DropdownPopup");
    Tap(Locator(Term("Trades/BULK_TRADE")).In("DropdownPopup"));
    WaitFor(Term("Trades/TRADING_TYPE_CHANGE_MSG"));
    Tap(Term("Common/Yes"));
    // Waits on the model, because the switch comes some time after the Yes.
    WaitUntilTrue("the switch", [&] { return controller->ActiveTradeModel()->TradeInfo->IsBulk; });
    StepTime(1s);
    Screenshot("trade/switched-to-bulk");
    // Three cards go in and one must come out, the first in the order they were given: with A, B
    // and C, A stays.
    const TradeSide kept = controller->ActiveTradeModel()->FromCollectibles();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first().first->Id(), mine.first().first->Id());
}

/// Picks the first card the picker of a side offers.
void PickFirstCard(Journey& journey, const QString& side) {
    journey.Tap(Locator("EditSide").In(side));
    journey.WaitFor("SelectionAdd");
    journey.StepTime(2s);
    journey.Tap(Locator("SelectionAdd").Nth(0));
    journey.StepTime(0.5s);
    journey.Tap("AcceptSelection");
    // The picker must be gone before returning. This is called for one side right after the other,
    // and the next EditSide tap would otherwise meet a picker still closing.
    journey.WaitUntilGone("AcceptSelection");
    journey.StepTime(1s);
}

TEST_F(TradeTable, OneCollectorOffersATradeAndTheOtherAcceptsIt) {
    // The sender's whole run happens in here, and the trade it creates on the sandbox is what the
    // second run finds. An ASSERT inside leaves only the lambda, so the second run checks for
    // itself that the offer arrived.
    EarlierRun([this] {
        LaunchSignedIn("FoilFinder");
        const Profile::ProfileModelPtr demo =
            Await(Profile::ProfileManager::Instance()->FetchProfile("democollector-zezezuve", false));
        ASSERT_TRUE(demo);
        Profile::ProfilePorts::OpenTradeWith(demo);
        WaitFor("Create");
        PutAwayTheGuide(*this);
        EXPECT_FALSE(Usable("Create")) << "nothing on either side yet";
        PickFirstCard(*this, "MySide");
        PickFirstCard(*this, "PartnerSide");
        ScrollTo("AddComment", "TradePage");
        WriteComment(*this, "AddComment", "One of mine for one of yours?");
        WaitUntilGone("CommentEntryPopup");
        // Create becomes usable only with both sides filled, and that may take a moment after the
        // last change.
        WaitUntilTrue("the trade to be ready", [&] { return Usable("Create"); });
        Screenshot("trade/two-collectors-offer");
        Tap("Create");
        WaitFor(Term("Trades/SEND_TRADE"));
        Tap(Term("Trades/SEND_TRADE"));
        WaitFor(Term("Trades/Trade Sent Successfully"));
        const auto created = Requests("trading://trades/create");
        ASSERT_EQ(created.size(), 1u);
        EXPECT_NE(created[0].body.indexOf("One of mine for one of yours?"), -1)
            << created[0].body.toStdString();
        EXPECT_NE(created[0].body.indexOf(R"("to_id":"democollector-zezezuve")"), -1);
        // The sender signs out before the run ends, so the next launch can sign in as the
        // receiver.
        AuthorizationManager::Instance()->LogOutCurrentUser();
        StepTime(1s);
    });

    LaunchSignedIn();
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, FeatureScreens::Trade());
    WaitFor(Locator("TradeRow"));
    PutAwayTheGuide(*this);
    StepTime(2s);
    Screenshot("trade/two-collectors-received");
    // value(0) gives null on an empty list, which the assertion below reports. The list is newest
    // first, so this is also the trade in the first row that is tapped later.
    const TradeModelPtr offer = Trades().value(0);
    ASSERT_TRUE(offer);
    ASSERT_EQ(offer->OtherProfile()->Username(), "FoilFinder") << "the newest trade is the offer";
    ASSERT_FALSE(offer->FromMe());
    Tap(Locator("TradeRow").Nth(0));
    WaitFor("Accept");
    StepTime(1s);
    Screenshot("trade/two-collectors-table");
    Tap("ViewComments");
    WaitFor(Locator("PartnerHistoryComment").In("CommentHistory"));
    EXPECT_EQ(TextOf(Locator("PartnerHistoryComment").In("CommentHistory")), "One of mine for one of yours?");
    Tap("CloseComments");
    WaitUntilGone("CommentHistory");

    Tap("Accept");
    WaitFor(Term("Trades/Proceed"));
    Tap(Term("Common/Ok"));
    WaitFor("Rate");
    Tap("Star5");
    Tap("Rate");
    WaitFor(Term("Trades/Trader Rated"));
    // The table was reached from the list this time, and the app goes back there after the rating.
    WaitFor(Locator("TradeRow"));
    StepTime(2s);
    Screenshot("trade/two-collectors-accepted");
    // Fetched again after the accept. The change makes this trade the newest, so it is still
    // first.
    EXPECT_EQ(Trades().value(0)->GetTradeState(), TradeState::Accepted);
    EXPECT_EQ(Analytics().Count("trades.trade_accepted"), 1);
}

TEST_F(TradeTable, MaxTakesAsManyCopiesAsBothCanGiveLeavingEachACopy) {
    LaunchSignedIn();
    TradeModelPtr bulk;
    // FirstPending passes over bulk trades, so this searches for a received one itself. There is
    // no break: with several matches the last one stays, which is the one changed longest ago.
    for (const TradeModelPtr& trade : Trades()) {
        if (trade->GetTradeState() == TradeState::Pending && !trade->FromMe() && trade->TradeInfo->IsBulk) {
            bulk = trade;
        }
    }
    ASSERT_TRUE(bulk) << "the seeded bulk trade";
    Open(bulk);
    WaitFor("Update");
    PutAwayTheGuide(*this);
    Tap("Update");
    WaitFor("Submit");
    StepTime(1s);
    const auto mine = Find<TradeSideTableController>(Locator("MySide"));
    const auto theirs = Find<TradeSideTableController>(Locator("PartnerSide"));
    const int myCopies = mine->GetBulkOwnCount();
    const int theirCopies = theirs->GetBulkOwnCount();
    // At least two copies on each side are needed for a result of one or more below.
    ASSERT_GE(myCopies, 2);
    ASSERT_GE(theirCopies, 2) << "the partner's side counts the partner's own copies";
    ScrollTo(Locator("MaxCopies").In("MySide"), "TradePage");
    Tap(Locator("MaxCopies").In("MySide"));
    StepTime(0.5s);
    Screenshot("trade/bulk-max");
    // The smaller holding sets the limit, less the copy that stays behind: with 5 and 3 copies,
    // min(5, 3) - 1 = 2. The controller, the shown count and the trade's model must all agree on
    // it.
    const int most = std::min(myCopies, theirCopies) - 1;
    EXPECT_EQ(mine->BulkCount(), most) << "as many as both hold, less the copy each keeps";
    EXPECT_EQ(TextOf(Locator("CopyCount").In("MySide")), QString::number(most));
    EXPECT_EQ(Table()->ActiveTradeModel()->FromCollectibles().value(0).second, most);
}

TEST_F(TradeTable, MaxWithOneCopyOnASideSaysThereAreNoDuplicates) {
    LaunchSignedIn();
    ASSERT_TRUE(OpenNewBulkTrade(1));
    WaitFor("Create");
    PutAwayTheGuide(*this);
    StepTime(1s);
    const auto partnerSide = Find<TradeSideTableController>(Locator("PartnerSide"));
    const auto mySide = Find<TradeSideTableController>(Locator("MySide"));
    // With duplicates on both sides Max would find copies to take and the message would not come,
    // so there is nothing to test.
    if (mySide->GetBulkOwnCount() > 1 && partnerSide->GetBulkOwnCount() > 1) {
        GTEST_SKIP() << "both sides hold duplicates of these cards";
    }
    // Where the user holds duplicates, the user's side is tapped, and it is the partner's single
    // copy that blocks it: with 3 and 1, min(3, 1) - 1 = 0. Otherwise the user's single copy
    // blocks the partner's side.
    const QString side = mySide->GetBulkOwnCount() > 1 ? "MySide" : "PartnerSide";
    ScrollTo(Locator("MaxCopies").In(side), "TradePage");
    Tap(Locator("MaxCopies").In(side));
    WaitFor(Term("Trades/NO_DUPLICATES_WERE_FOUND"));
    Screenshot("trade/bulk-no-duplicates");
    Tap(Term("Common/Ok"));
}

TEST_F(TradeTable, ABulkSideOfMoreThanNineSwitchedToOpenKeepsNineAfterAsking) {
    LaunchSignedIn();
    ASSERT_TRUE(OpenNewBulkTrade(12));
    WaitFor("TradingMode");
    PutAwayTheGuide(*this);
    Tap("TradingMode");
    WaitFor("DropdownPopup");
    Tap(Locator(Term("Trades/OPEN_TRADE")).In("DropdownPopup"));
    WaitFor(Term("Trades/TRADING_TYPE_CHANGE_MSG"));
    // The question is still open here, so the model must still be bulk. Changing it before the Yes
    // would leave nothing to decline.
    EXPECT_TRUE(Table()->ActiveTradeModel()->TradeInfo->IsBulk) << "nothing changes before the answer";
    Tap(Term("Common/Yes"));
    WaitUntilTrue("the switch", [&] { return !Table()->ActiveTradeModel()->TradeInfo->IsBulk; });
    StepTime(1s);
    Screenshot("trade/bulk-to-open");
    const TradeSide kept = Table()->ActiveTradeModel()->FromCollectibles();
    // The side stays one entry, since copies are counted in its second value. The 12 copies are
    // cut to the limit of 9, which the side shows as 9/9.
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first().second, TradeManager::MAX_TARGETED_TRADE_COLLECTIBLE_COUNT);
    EXPECT_EQ(TextOf(Locator("SideCount").In("MySide")), "9/9");
}

TEST_F(TradeTable, AcceptingATradeItsSenderCancelledMeanwhileSaysSoAndChangesNothing) {
    LaunchSignedIn();
    const TradeModelPtr trade = FirstPending(true);
    ASSERT_TRUE(trade);
    Open(trade);
    WaitFor("Accept");
    PutAwayTheGuide(*this);
    // The trade isn't really cancelled: the sandbox answers the next accept with status 400 and
    // code 12005, which the app presents as a cancelled trade. This must be set before Accept is
    // tapped.
    sandbox.FailNext("trading://trades/accept", 400, 12005);
    // The problems this failure reports are announced before it happens.
    ExpectProblem("The sandbox was told to fail");
    ExpectProblem("Unable to accept trade");
    Tap("Accept");
    WaitFor(Term("Trades/Proceed"));
    Tap(Term("Common/Ok"));
    WaitFor(Term("Trades/TRADE_CANCELED"));
    EXPECT_TRUE(Sees(Term("Trades/TRADES")));
    Screenshot("trade/accept-cancelled");
    EXPECT_FALSE(LoadingManager::IsFullScreenLoadingScreenDisplayed()) << "the overlay hides";
    // One request shows that the accept isn't tried again by itself, and the analytics must not
    // count it as accepted.
    EXPECT_EQ(Requests("trading://trades/accept").size(), 1u);
    EXPECT_EQ(Analytics().Count("trades.trade_accepted"), 0);
    Tap(Term("Common/Ok"));
    StepTime(0.5s);
    EXPECT_TRUE(Sees("Accept")) << "the buttons stay as they were";
    EXPECT_TRUE(Sees("Decline"));
    EXPECT_FALSE(Sees("Rate"));
}

} // namespace
} // namespace Vexlin::Testing
