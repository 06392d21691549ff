/*
 * Checks the trades list by what it asks the server for and by what its rows show. The screen
 * tests sign in, navigate to the list and wait for rows, or for the empty notice, before putting
 * the guide away; they then read the latest list request or work the filter, the pull and the
 * scrolling. The last test needs no app and calls the parser of the stored filter directly.
 */
#include "core/localization/I2Loc.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "features/trade/presentation/list/TradeScreenController.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"
#include "ui/navigation/bars/FeatureScreens.h"

#include <boost/json/serialize.hpp>

namespace Vexlin::Testing {
namespace {

using namespace Trade;
/// The first trade screen explains trading once; the explanation is put away.
void PutAwayTheGuide(Journey& journey) {
    // Gives the guide time to appear, because the look for it below is made only once.
    journey.StepTime(1s);
    if (journey.Sees(I2Loc::Get("FTUE/GUIDE_TRADE_CLOSE"))) {
        journey.Tap(I2Loc::Get("FTUE/GUIDE_TRADE_CLOSE"));
        journey.StepTime(1s);
    }
}

using TradesList = Journey;

void OpenTrades() {
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, FeatureScreens::Trade());
}

TEST_F(TradesList, ListsEveryTradeNewestFirstAndOpensOne) {
    LaunchSignedIn();
    OpenTrades();
    WaitFor(Locator("TradeRow"));
    PutAwayTheGuide(*this);
    StepTime(2s);
    Screenshot("trade/list");
    const auto pages = Requests("trading://trades");
    // Guards the back() below, which is undefined on an empty vector.
    ASSERT_FALSE(pages.empty());
    const QString body = pages.back().body;
    EXPECT_NE(body.indexOf(R"("page_count":20)"), -1) << body.toStdString();
    EXPECT_NE(body.indexOf(R"("sorts":[{"modified_at":false},{"id":false}])"), -1);
    // With no filter chosen, every state is named in the request and none is left out.
    EXPECT_NE(
        body.indexOf(R"("trade_state":["pending","accepted","canceled","declined","voided","expired"])"), -1)
        << body.toStdString();
    // The user may stand on either side, so sent and received trades come in one list.
    EXPECT_NE(
        body.indexOf(R"("or":[{"to_id":"democollector-zezezuve"},{"from_id":"democollector-zezezuve"}])"),
        -1);
    EXPECT_EQ(TextOf("FilterTitle"), Term("Common/ALL"));

    Tap(Locator("TradeRow").Nth(0));
    WaitFor("TradePage");
    StepTime(1s);
}

TEST_F(TradesList, AFilterNarrowsTheListAndIsKeptAcrossRuns) {
    LaunchSignedIn();
    OpenTrades();
    WaitFor(Locator("TradeRow"));
    PutAwayTheGuide(*this);
    Tap("TradeFilter");
    WaitFor("ToggleGroupListPopup");
    // All the states start switched on, so this tap takes the accepted trades out.
    Tap(Locator(Term("Trades/ACCEPTED")).In("ToggleGroupListPopup"));
    Tap(Locator("Accept").In("ToggleGroupListPopup"));
    WaitUntilGone("ToggleGroupListPopup");
    StepTime(2s);
    Screenshot("trade/list-filtered");
    const QString body = Requests("trading://trades").back().body;
    // Only "accepted" is gone from the states. The last four go together under the single label
    // INACTIVE in the title.
    EXPECT_NE(body.indexOf(R"("trade_state":["pending","canceled","declined","voided","expired"])"), -1)
        << body.toStdString();
    EXPECT_EQ(TextOf("FilterTitle"), Term("Trades/PENDING") + ", " + Term("Trades/INACTIVE"));
    // The stored text is what a later run can read the choice from. The first list holds pending,
    // accepted and inactive, so its middle value is false; the two switches of the second list are
    // untouched.
    EXPECT_EQ(NorkaPlayerPrefs::TradeFilterSettingsRecord.Value(), "[[true,false,true],[true,true]]");
}

TEST_F(TradesList, AListThatCouldNotBeFetchedSaysSoAndAPullFetchesItAgain) {
    LaunchSignedIn();
    // Only the next list request is dropped, so the pull further down gets an answer.
    sandbox.DropNext("trading://trades");
    ExpectProblem("Can't connect");
    ExpectProblem("Unable to fetch trades");
    ExpectProblem("Null result received when pulling page");
    OpenTrades();
    WaitFor("NoTrades");
    PutAwayTheGuide(*this);
    Screenshot("trade/list-failed");
    EXPECT_EQ(TextOf(Locator("NoTrades")), Term("Trades/NO_TRADE_RESULTS_NO_PARAM"));
    // The problem may or may not leave a popup up. One that is there has to go before the list can
    // be dragged.
    if (Sees(Term("Common/Ok"))) {
        Tap(Term("Common/Ok"));
    }
    Drag("TradeList", Vector2(0, -1600));
    WaitFor(Locator("TradeRow"));
    EXPECT_FALSE(Sees("NoTrades"));
}

TEST_F(TradesList, FinishedAndBulkTradesShowTheirMarks) {
    LaunchSignedIn();
    OpenTrades();
    WaitFor(Locator("TradeRow"));
    PutAwayTheGuide(*this);
    ScrollTo(Locator("BulkMark"), "TradeList");
    // A bulk row says whose each side is, as a row of single cards does.
    EXPECT_TRUE(Sees(Locator::Term("Trades/TRADE_AWAY").In("MyItems")));
    EXPECT_TRUE(Sees(Locator::Term("Trades/TRADE_RECEIVE").In("TheirItems")));
    // Its cards start under their caption's first letter, where a row of single cards starts its cards.
    const auto rectOf = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    // Both rectangles are mapped to the scene first, because positions inside different parents
    // can't be compared. The left edges may differ by 1 at most.
    for (const char* side : {"MyItems", "TheirItems"}) {
        const QRectF cards = rectOf(Find<QQuickItem>(Locator("Items").In(side)).Get());
        const QRectF panel = rectOf(Find<QQuickItem>(Locator(side)).Get());
        EXPECT_NEAR(cards.left(), panel.left(), 1) << side;
    }
    Screenshot("trade/list-bulk");
    ScrollTo(Locator(Term("Common/Expired")).In("TradeList"), "TradeList");
    Screenshot("trade/list-finished");
}

TEST(TradeFilterSettings, OnlyTwoListsOfThreeAndTwoSwitchesAreTaken) {
    using Controller = TradeScreenController;
    // The outer lists map in order: three states, then two switches, so the false in the second
    // list is the first switch.
    EXPECT_EQ(Controller::ParseActiveStates("[[true,false,true],[false,true]]"),
              (Controller::ActiveStates{{true, false, true}, {false, true}}));
    // Each text breaks the shape in its own way, such as two states for three, one switch for two,
    // a number for a boolean, an object, or a third list. All must be refused whole, not filled
    // in.
    for (const char* broken :
         {"", "[]", "[[true,true],[true,true]]", "[[true,true,true],[true]]", "[[true,true,true],[true,1]]",
          "{\"a\":1}", "[[true,true,true],[true,true],[]]"}) {
        EXPECT_FALSE(Controller::ParseActiveStates(broken)) << broken;
    }
}

} // namespace
} // namespace Vexlin::Testing
