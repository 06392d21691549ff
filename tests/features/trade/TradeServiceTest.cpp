/*
 * Runs the trade manager against the sandbox server and checks three things together: the result
 * of a call, the request that was sent and the popup that the user sees. The fixture signs in a
 * collector, starts the profiles and the card catalogue and records popups in place of showing
 * them. Tests find their trades by searching the list, act on them and list again, since a trade
 * already fetched keeps its old state. Failures are either armed in the sandbox or provoked with
 * real calls, some made by a second client.
 */
#include "cards/collectibles/CardPorts.h"
#include "cards/collectibles/CollectibleManager.h"
#include "core/localization/I2Loc.h"
#include "core/session/SessionPorts.h"
#include "features/profile/business/ProfileManager.h"
#include "features/trade/business/TradeManager.h"
#include "tests/support/app/ServerTest.h"

#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

using namespace Trade;

/// Keeps the popups that the service shows, as "title: message", or "server error".
struct TradePopups : ISessionPopups {
    // The switch is ignored, so a server error is recorded even after the service has turned that
    // popup off.
    void SetServerErrorPopupEnabled(bool) override {}
    void ClearAllPopups() override { shown.clear(); }
    void ShowMessage(const QString& title, const QString& message) override {
        shown.append(title + ": " + message);
    }
    // The callback is dropped without being run, so nothing that waits on the user closing the
    // notice will happen here.
    void ShowNotice(const QString& message, const QString&, std::function<void()>) override {
        shown.append(message);
    }
    void DisplayServerErrorPopup() override { shown.append("server error"); }
    // The overloads with details collapse into the same text; a test can tell that the popup came
    // up, not which error it carried.
    void DisplayServerErrorPopup(const Error&) override { DisplayServerErrorPopup(); }
    void DisplayServerErrorPopup(const ResponseInfoBase&, const QString&) override {
        DisplayServerErrorPopup();
    }

    // Hands over the record and empties it, so the next check sees just the popups shown since
    // this call. Comparing the result with a list of one also proves that no second popup
    // appeared.
    QStringList Take() { return std::exchange(shown, {}); }

    QStringList shown;
};

// Looks the texts up by their keys, in the form that ShowMessage records, so a changed wording
// does not break the tests.
QString Shown(const char* title, const char* message) {
    return I2Loc::Get(title) + ": " + I2Loc::Get(message);
}

class TradeServiceTest : public ServerTest {
protected:
    // The recorder is in place before SetUp starts any service. The fixture keeps its own pointer
    // to it for reading the popups later.
    TradeServiceTest() { SessionPorts::Popups = popups; }

    void SetUp() override {
        ServerTest::SetUp();
        // `me` has to hold the signed-in id before the catalogue starts, because the port set
        // below reads it. The lambda looks at the member on each call, so a test that signs in as
        // someone else and assigns `me` is followed.
        me = SignInAs("DemoCollector");
        profiles = Profile::ProfileManager::Create();
        Await(profiles->StartupAsync());
        manager = TradeManager::Create();
        // The cards of a trade need the catalogue's card data.
        Collectibles::CardPorts::CurrentProfileId = [this] { return me; };
        EXPECT_TRUE(Await(Collectibles::CollectibleManager::Create()->StartupAsync()));
    }

    void TearDown() override {
        // The lambda captures the fixture, which is about to be destroyed, so it must not outlive
        // this call.
        Collectibles::CardPorts::CurrentProfileId = nullptr;
        ServerTest::TearDown();
    }

    /// The first pages of the user's whole trade list. Like the trades list, it builds the query once and
    /// sends each page as a copy of it with only the page changed; `between` passes before each next page.
    QList<QList<TradeModelPtr>> TradePages(int count, Seconds between = 0s) {
        // The time bound is set when the query is built. Building it once is what makes the pages
        // parts of one list.
        const auto list = std::make_shared<TradeService::TradeInfoRequest>(
            TradeManager::CreateTradeInfoRequest(std::nullopt, SecondaryTradeFilter::All, 0));
        QList<QList<TradeModelPtr>> pages;
        for (int page = 1; page <= count; ++page) {
            if (page > 1) {
                StepTime(between);
            }
            // The page is set on a copy, so the shared query and the requests already handed over
            // keep their own page.
            auto request = std::static_pointer_cast<TradeService::TradeInfoRequest>(list->ShallowCopy());
            request->SetPage(page);
            // A failed fetch turns into an empty page here. A test that must tell failure from an
            // empty list calls GetTradesAsync itself.
            pages.append(Await(manager->GetTradesAsync(request)).value_or(QList<TradeModelPtr>()));
        }
        return pages;
    }

    // One page holds at most 20 trades with the default page size, so for a longer list this is
    // its newest part.
    QList<TradeModelPtr> AllTrades() { return TradePages(1)[0]; }

    /// A pending trade of the demo collector's, received from the partner or sent to them.
    TradeModelPtr Pending(bool received, const QString& partnerName = {}) {
        // Two pages cover the 25 trades that the demo collector starts with.
        for (const QList<TradeModelPtr>& page : TradePages(2)) {
            for (const TradeModelPtr& trade : page) {
                const bool byPartner =
                    partnerName.isEmpty() || trade->OtherId().startsWith(partnerName.toLower());
                // A received trade is one not from the user, hence the comparison: `received` true
                // needs FromMe false. Bulk trades are passed over so that callers get an ordinary
                // one. Partner ids begin with the name in lower case, which is why the name is
                // lowered for the prefix.
                if (trade->GetTradeState() == TradeState::Pending && trade->FromMe() != received &&
                    byPartner && !trade->TradeInfo->IsBulk) {
                    return trade;
                }
            }
        }
        // ADD_FAILURE marks the test as failed but does not stop it, so callers assert on the
        // result before they dereference it.
        ADD_FAILURE() << "no such trade";
        return nullptr;
    }

    // Gives a side in the form that the create and update calls take, so a trade found in the list
    // can be proposed again.
    static TradeService::CountMap IdsOf(const TradeSide& side) {
        TradeService::CountMap ids;
        for (const auto& [card, count] : side) {
            ids.Set(card->Id(), count);
        }
        return ids;
    }

    std::shared_ptr<TradePopups> popups = std::make_shared<TradePopups>();
    QString me;
    SingletonRef<Profile::ProfileManager> profiles;
    SingletonRef<TradeManager> manager;
};

TEST_F(TradeServiceTest, TheListQueryAsksForTheStatesAndTheDirectionsOfItsFilters) {
    struct Case {
        std::optional<QList<TradeState>> states;
        SecondaryTradeFilter direction;
        int pageCount;
        const char* filter;
        int sentPageCount;
    };
    const QString all = R"("trade_state":["canceled","declined","voided","expired","accepted","pending"])";
    // Missing states mean all six, while an empty list stays empty. Inactive stands for the four
    // closed states other than accepted. States are joined without removing duplicates: All
    // followed by Pending sends "pending" twice. A page count of 0 becomes 20, and 7 is sent as it
    // is.
    const Case cases[] = {
        {std::nullopt, SecondaryTradeFilter::All, 0,
         R"({"or":[{"to_id":"u"},{"from_id":"u"}],"trade_state":["canceled","declined","voided","expired","accepted","pending"])",
         20},
        {QList{TradeState::Inactive}, SecondaryTradeFilter::Sent, 7,
         R"({"or":[{"from_id":"u"}],"trade_state":["canceled","declined","voided","expired"])", 7},
        {QList{TradeState::All, TradeState::Pending}, SecondaryTradeFilter::Received, 0,
         R"({"or":[{"to_id":"u"}],"trade_state":["canceled","declined","voided","expired","accepted","pending","pending"])",
         20},
        {QList<TradeState>(), SecondaryTradeFilter::All, 0,
         R"({"or":[{"to_id":"u"},{"from_id":"u"}],"trade_state":[])", 20},
    };
    for (const Case& test : cases) {
        const TradeService::TradeInfoRequest request =
            TradeService::CreateTradeInfoRequest("u", test.states, test.direction, test.pageCount);
        QString filter = ToJson(*request.FilterFields);
        // The time bound is the next second from now.
        const qsizetype bound = filter.indexOf(R"(,"modified_at":{"le":)");
        // indexOf gives -1 when the filter has no time bound, and truncating there would hide
        // that.
        ASSERT_GT(bound, 0) << filter.toStdString();
        // Cuts off the time bound, which differs from run to run, and the closing brace with it;
        // the expected texts therefore end without one.
        filter.truncate(bound);
        EXPECT_EQ(filter, QString(test.filter));
        EXPECT_EQ(request.PageCount, test.sentPageCount);
        // The id comes second to give trades changed at the same moment a fixed order, so that
        // paging does not repeat or skip one.
        EXPECT_EQ(ToJson(*request.Sorts), R"([{"modified_at":false},{"id":false}])");
    }
}

TEST_F(TradeServiceTest, TheDemoCollectorsTradesComeTwentyAPageNewestChangeFirst) {
    // Time passes between the two pages, as it may while the user reads the first; the list keeps its bound.
    const QList<QList<TradeModelPtr>> pages = TradePages(2, 2s);
    const QList<TradeModelPtr>& first = pages[0];
    const QList<TradeModelPtr>& second = pages[1];
    ASSERT_EQ(first.size(), 20);
    ASSERT_EQ(second.size(), 5);
    QList<TradeModelPtr> all = first + second;
    for (int index = 1; index < all.size(); ++index) {
        // Equal times are allowed, since several trades may have changed at the same moment.
        EXPECT_GE(all[index - 1]->ModifiedTime(), all[index]->ModifiedTime()) << index;
    }
    QSet<TradeState> states;
    int bulk = 0;
    for (const TradeModelPtr& trade : all) {
        states.insert(trade->GetTradeState());
        // The flag adds 1 for each bulk trade.
        bulk += trade->TradeInfo->IsBulk;
        EXPECT_TRUE(trade->OtherProfile()) << trade->Id().toStdString();
        EXPECT_FALSE(trade->HasMissingCards()) << trade->Id().toStdString();
    }
    EXPECT_EQ(states, QSet<TradeState>({TradeState::Pending, TradeState::Accepted, TradeState::Declined,
                                        TradeState::Expired, TradeState::Canceled}));
    EXPECT_EQ(bulk, 1);

    const auto asked = sandbox.Requests(TradeService::TRADES_ENDPOINT);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].Json().at("page"), 2);
    // Two seconds pass between the pages, so a bound worked out anew for the second page would
    // differ and this would fail.
    EXPECT_EQ(asked[0].Json().at("filter_fields").at("modified_at"),
              asked[1].Json().at("filter_fields").at("modified_at"))
        << "the pages of one list keep its time bound";
    EXPECT_EQ(Await(manager->GetTradeCountAsync(true)), 6);
}

TEST_F(TradeServiceTest, EachTradeCodeShowsItsMessageAndTheRestTheServerErrorPopup) {
    struct Case {
        int code;
        QString shown;
    };
    // Codes 12009 and 12010 share one message. The last three rows, which include neighbours of
    // the mapped codes, have no message of their own and fall back to the general popup.
    const Case cases[] = {
        {12001, Shown("Trades/SUSPENSION", "Trades/UNABLE_TO_TRADE")},
        {12002, Shown("Trades/SUSPENSION", "Trades/UNABLE_TO_COMMENT")},
        {12005, Shown("Trades/TRADES", "Trades/TRADE_CANCELED")},
        {12009, Shown("Trades/TRADES", "Trades/NOT_VALID")},
        {12010, Shown("Trades/TRADES", "Trades/NOT_VALID")},
        {12018, Shown("Trades/TRADES", "Error/PARTNER_COLLECTIBLE_LOCKED_ERROR")},
        {12000, "server error"},
        {12019, "server error"},
        {10005, "server error"},
    };
    AllowProblem("Unable to decline trade! ");
    AllowProblem("The sandbox was told to fail");
    AllowProblem(" - ");
    for (const Case& test : cases) {
        // The sandbox is told to fail the next decline, so the trade id does not matter and the
        // code decides the popup.
        sandbox.FailNext(TradeService::DECLINE_ENDPOINT, 400, test.code);
        EXPECT_FALSE(Await(manager->DeclineTradeAsync("t1"))) << test.code;
        EXPECT_EQ(popups->Take(), QStringList{test.shown}) << test.code;
    }
}

TEST_F(TradeServiceTest, AnErrorBesideAPayloadFailsEveryCallButThePendingCount) {
    // One answer carries both an error and a usable payload, so it shows which of the two a call
    // goes by.
    const boost::json::value answer = boost::json::parse(
        R"({"status":400,"error":{"norka_code":12011,"reason":"off"},"data":{"count":3,"trades":[]}})");
    sandbox.AnswerNext(TradeService::PENDING_COUNT_ENDPOINT, answer);
    // The count is taken from the payload and the error beside it is passed over in silence.
    EXPECT_EQ(Await(manager->GetTradeCountAsync(true)), 3);
    EXPECT_TRUE(popups->Take().isEmpty());

    ExpectProblem("Unable to fetch trades! ");
    ExpectProblem("off");
    sandbox.AnswerNext(TradeService::TRADES_ENDPOINT, answer);
    // The same answer fails the list call, which shows the message of its code.
    EXPECT_TRUE(AllTrades().isEmpty());
    EXPECT_EQ(popups->Take(), QStringList{Shown("Trades/TRADES", "Trades/TRADING_DISABLED")});

    // A page without a payload fails quietly.
    ExpectProblem("Unable to fetch trades! ");
    sandbox.AnswerNext(TradeService::TRADES_ENDPOINT, boost::json::parse(R"({"status":200})"));
    // The call is made directly because AllTrades would turn the failure into an empty list and
    // hide it.
    auto request = std::make_shared<TradeService::TradeInfoRequest>(
        TradeManager::CreateTradeInfoRequest(std::nullopt, SecondaryTradeFilter::All, 0));
    EXPECT_FALSE(Await(manager->GetTradesAsync(request)));
    EXPECT_TRUE(popups->Take().isEmpty());
}

TEST_F(TradeServiceTest, APendingCountIsKeptUntilTheNextRefreshAndAFailedOneKeepsIt) {
    // Without a refresh the manager answers from what it has kept. Nothing has been fetched yet,
    // so there is no value, which is not the same as a count of 0.
    EXPECT_EQ(Await(manager->GetTradeCountAsync(false)), std::nullopt);
    EXPECT_TRUE(sandbox.Requests(TradeService::PENDING_COUNT_ENDPOINT).empty());
    EXPECT_EQ(Await(manager->GetTradeCountAsync(true)), 6);
    AllowProblem("Something went wrong when trying to fetch the Trade count");
    sandbox.DropNext(TradeService::PENDING_COUNT_ENDPOINT);
    // The refresh goes out and gets no answer, yet the caller receives the 6 of the fetch before
    // it.
    EXPECT_EQ(Await(manager->GetTradeCountAsync(true)), 6);
    EXPECT_EQ(Await(manager->GetTradeCountAsync(false)), 6);
    // Four calls made two requests: the ones that asked for a refresh, the dropped one included.
    EXPECT_EQ(sandbox.Requests(TradeService::PENDING_COUNT_ENDPOINT).size(), 2u);
}

TEST_F(TradeServiceTest, TheLimitsOfASideFollowTheKindOfTrade) {
    using Type = TradeTargetType;
    // With true as the first argument the limit is 1 for a targeted trade as well as for a
    // listing. With false the kind decides: up to 9 on each side of a targeted trade, 1 remote
    // card for a blind one and 3 local cards for a listing.
    EXPECT_EQ(TradeManager::GetMaxLocalCollectiblesToSelect(true, Type::Targeted), 1);
    EXPECT_EQ(TradeManager::GetMaxRemoteCollectiblesToSelect(true, Type::Listing), 1);
    EXPECT_EQ(TradeManager::GetMaxLocalCollectiblesToSelect(false, Type::Targeted), 9);
    EXPECT_EQ(TradeManager::GetMaxRemoteCollectiblesToSelect(false, Type::Targeted), 9);
    EXPECT_EQ(TradeManager::GetMaxLocalCollectiblesToSelect(false, Type::Blind), 9);
    EXPECT_EQ(TradeManager::GetMaxRemoteCollectiblesToSelect(false, Type::Blind), 1);
    EXPECT_EQ(TradeManager::GetMaxLocalCollectiblesToSelect(false, Type::Listing), 3);
    ExpectProblem("invalid trade type! type=7");
    // A value outside the known kinds is logged and gives 0, so nothing can be selected for it.
    EXPECT_EQ(TradeManager::GetMaxRemoteCollectiblesToSelect(false, static_cast<Type>(7)), 0);

    EXPECT_EQ(TradeManager::GetStatusText(TradeState::Pending), "");
    EXPECT_EQ(TradeManager::GetStatusText(TradeState::Expired), I2Loc::Get("Common/Expired"));
    EXPECT_FALSE(manager->GetCategoryData("all"));
    ASSERT_TRUE(manager->GetFilterData("origin"));
    EXPECT_EQ(manager->GetFilterData("origin")->FilterOptions->size(), 2);
    EXPECT_EQ(manager->GetScreenCategoryData().size(), 3);
}

TEST_F(TradeServiceTest, AcceptingMovesTheCardsOnceAndTheRatingReachesThePartner) {
    const TradeModelPtr trade = Pending(true, "FoilFinder");
    ASSERT_TRUE(trade);
    // The user is the receiver, so these are cards that the user gives away.
    const auto [given, givenCount] = trade->MyCollectibles().first();
    // Read before the accept, as the number to compare the later count with.
    const int ownedBefore = given->OwnedCount();
    EXPECT_TRUE(Await(manager->AcceptTradeAsync(trade->Id(), trade->TradeStateId())));
    const auto accepted = sandbox.Requests(TradeService::ACCEPT_ENDPOINT);
    ASSERT_EQ(accepted.size(), 1u);
    // The state id travels with the trade id. It names the version of the trade that the user saw,
    // which lets the server refuse one that has changed since.
    EXPECT_EQ(accepted[0].Json().at("filter_fields"),
              boost::json::parse(QString(R"({"id":"%1","trade_state_id":"%2"})")
                                     .arg(trade->Id(), trade->TradeStateId())
                                     .toStdString()));
    // One of the six pending trades is now settled.
    EXPECT_EQ(Await(manager->GetTradeCountAsync(true)), 5);

    ExpectProblem("Unable to accept trade!");
    ExpectProblem("The trade is no longer open");
    // The same ids a second time: the trade is closed, so the call fails and the cards do not move
    // again.
    EXPECT_FALSE(Await(manager->AcceptTradeAsync(trade->Id(), trade->TradeStateId())));
    EXPECT_EQ(popups->Take(), QStringList{Shown("Trades/TRADES", "Trades/NOT_VALID")});

    const QList<TradeModelPtr> listed = AllTrades();
    const auto seen =
        std::ranges::find_if(listed, [&](const TradeModelPtr& t) { return t->Id() == trade->Id(); });
    ASSERT_NE(seen, listed.end());
    EXPECT_EQ((*seen)->GetTradeState(), TradeState::Accepted);
    // For a received trade the "to" side is the user's. A card that had 3 owned copies and gave 1
    // must now show 2; twice the drop would mean that the second accept took effect.
    for (const auto& [card, count] : (*seen)->ToCollectibles()) {
        if (card->Id() == given->Id()) {
            EXPECT_EQ(card->OwnedCount(), ownedBefore - givenCount);
        }
    }

    const int ratingsBefore = (*seen)->OtherProfile()->TraderRatingCount();
    EXPECT_TRUE(Await(manager->RateTradeAsync(trade->Id(), 4)));
    EXPECT_EQ(sandbox.Requests(TradeService::RATE_ENDPOINT)[0].Json().at("update_fields"),
              boost::json::parse(R"({"rating":4})"));
    // The list is fetched again because the partner's profile comes with the trade, and the one in
    // hand still has the old rating count.
    const QList<TradeModelPtr> relisted = AllTrades();
    const auto rated =
        std::ranges::find_if(relisted, [&](const TradeModelPtr& t) { return t->Id() == trade->Id(); });
    ASSERT_NE(rated, relisted.end());
    EXPECT_EQ((*rated)->OtherProfile()->TraderRatingCount(), ratingsBefore + 1);
}

TEST_F(TradeServiceTest, ATradeItsSenderCancelledOrChangedMeanwhileIsNotAccepted) {
    const TradeModelPtr cancelled = Pending(true, "MintCondition");
    ASSERT_TRUE(cancelled);
    // The partner acts through a separate client, so the manager under test is not told and still
    // holds the trade as pending.
    SandboxClient partner = sandbox.NewClient();
    partner.SignIn("MintCondition");
    // Without a successful cancel the refusal below would prove nothing, so the test stops here if
    // it fails.
    ASSERT_EQ(
        partner
            .Post(TradeService::CANCEL_ENDPOINT, {{"filter_fields", {{"id", cancelled->Id().toStdString()}}}})
            .status,
        200);
    ExpectProblem("Unable to accept trade!");
    ExpectProblem("The trade was cancelled");
    EXPECT_FALSE(Await(manager->AcceptTradeAsync(cancelled->Id(), cancelled->TradeStateId())));
    EXPECT_EQ(popups->Take(), QStringList{Shown("Trades/TRADES", "Trades/TRADE_CANCELED")});

    // A counter by the user makes the user the sender, and its new state record voids the one shown.
    const TradeModelPtr countered = Pending(true, "FoilFinder");
    ASSERT_TRUE(countered);
    const TradeService::CountMap mine = IdsOf(countered->MyCollectibles());
    const TradeService::CountMap theirs = IdsOf(countered->OtherCollectibles());
    // A changed side gives at least one whole copy of each of its cards, as a proposed one does.
    AllowProblem("Unable to update trade");
    AllowProblem("whole copies");
    // Neither 0 nor a negative count is a whole copy. Both are refused with one popup, and the
    // trade stays open for the valid change that follows.
    for (const int copies : {0, -2}) {
        EXPECT_FALSE(Await(manager->UpdateTradeAsync(countered->Id(), theirs, {{mine.Keys().first(), copies}},
                                                     countered->OtherId())))
            << copies;
        EXPECT_EQ(popups->Take().size(), 1);
    }
    // The cards asked for come first and the cards given second, the same order as in
    // CreateTradeAsync.
    EXPECT_TRUE(Await(manager->UpdateTradeAsync(countered->Id(), theirs, mine, countered->OtherId())));
    // Takes the last request, since the refused attempts before it may have been sent too.
    const auto update = sandbox.Requests(TradeService::UPDATE_ENDPOINT).back().Json().at("filter_fields");
    EXPECT_EQ(update.at("to_id"), boost::json::value(countered->OtherId().toStdString()));
    // The search is now for a sent trade: the counter keeps the id of the trade but turns its
    // direction round and gives it a new state id.
    const TradeModelPtr revised = Pending(false, "FoilFinder");
    ASSERT_TRUE(revised);
    EXPECT_EQ(revised->Id(), countered->Id());
    EXPECT_TRUE(revised->FromMe());
    EXPECT_NE(revised->TradeStateId(), countered->TradeStateId());
    EXPECT_EQ(IdsOf(revised->MyCollectibles()).Keys(), mine.Keys());
}

TEST_F(TradeServiceTest, ProposingChecksTheCardsTheCommentAndBothParties) {
    const TradeModelPtr sent = Pending(false);
    ASSERT_TRUE(sent);
    // An existing trade supplies cards that both parties are known to hold, so the first proposal
    // is valid and the cases below break one thing at a time.
    const TradeService::CountMap mine = IdsOf(sent->MyCollectibles());
    const TradeService::CountMap theirs = IdsOf(sent->OtherCollectibles());
    const QString partner = sent->OtherId();
    EXPECT_TRUE(Await(manager->CreateTradeAsync(theirs, mine, partner, "One more?")));
    const auto created = sandbox.Requests(TradeService::CREATE_ENDPOINT)[0].Json();
    EXPECT_EQ(created.at("comment"), boost::json::value("One more?"));
    EXPECT_EQ(created.at("to_id"), boost::json::value(partner.toStdString()));

    struct Case {
        QString toId;
        TradeService::CountMap given;
        QString comment;
        QString shown;
    };
    // A card that nobody holds ends in the general popup, while 400 copies of a card that the user
    // does hold gets a message of its own. The last two rows keep valid cards and change the
    // partner: one who may not trade, and the user.
    const Case cases[] = {
        {partner, mine, "what a scam", Shown("Trades/TRADES", "Trades/INAPPROPRIATE_COMMENT")},
        {partner, mine, QString(201, 'a'), Shown("Trades/TRADES", "Trades/COMMENT_TOO_LONG")},
        {partner, {{"card-nobody-holds", 1}}, "", "server error"},
        {partner,
         {{mine.Keys().first(), 400}},
         "",
         Shown("Trades/TRADES", "Trades/TRADING_NOT_AVAILABLE_COLLECTIBLES")},
        {"packripper-zezezuve", mine, "", Shown("Trades/TRADES", "Trades/PARTNER_UNABLE_TO_TRADE")},
        {me, mine, "", Shown("Trades/TRADES", "Trades/NOT_VALID")},
    };
    AllowProblem("Unable to create trade! ");
    AllowProblem(" - ");
    AllowProblem("comment");
    AllowProblem("copies");
    AllowProblem("There is no");
    AllowProblem("may not trade");
    for (const Case& test : cases) {
        EXPECT_FALSE(Await(manager->CreateTradeAsync(theirs, test.given, test.toId, test.comment)))
            << test.shown.toStdString();
        EXPECT_EQ(popups->Take(), QStringList{test.shown});
    }

    // Writes the block straight into the sandbox's records: the partner is the owner and the user
    // the target, and the record id joins the two with a slash.
    sandbox.Control("records", {{"collection", "ignores"},
                                {"record",
                                 {{"id", "lastpackluck-zezezuve/" + me.toStdString()},
                                  {"profile_id", "lastpackluck-zezezuve"},
                                  {"target_id", me.toStdString()}}}});
    AllowProblem("blocked");
    EXPECT_FALSE(Await(manager->CreateTradeAsync(theirs, mine, "lastpackluck-zezezuve", "")));
    EXPECT_EQ(popups->Take(), QStringList{Shown("Trades/TRADES", "Trades/PARTNER_BLOCKED_YOU")});
}

TEST_F(TradeServiceTest, CommentsArriveInTheThreadAndASuspendedCollectorCannotTradeOrComment) {
    const TradeModelPtr trade = Pending(true, "TradeWinds");
    ASSERT_TRUE(trade);
    EXPECT_TRUE(Await(manager->AddTradeCommentAsync(trade->Id(), "Sounds good")));
    const TradeCommentModelPtr thread = Await(manager->GetTradeComments(trade->Id()));
    ASSERT_TRUE(thread);
    EXPECT_EQ(thread->OtherUserId, trade->OtherId());
    EXPECT_EQ(thread->TradeId, trade->Id());
    // The trade already had one comment, so the new one makes two and must come last.
    ASSERT_EQ(thread->TradeComments.size(), 2);
    EXPECT_EQ(thread->TradeComments.last().Comment, "Sounds good");
    EXPECT_TRUE(thread->MostRecentCommentFromMe());
    // The thread comes from the same endpoint as the list, narrowed to the comment field.
    EXPECT_EQ(sandbox.Requests(TradeService::TRADES_ENDPOINT).back().Json().at("select_fields"),
              boost::json::parse(R"(["comment"])"));

    // The returned id is not assigned, so `me` still names the first collector while the session
    // belongs to the suspended one.
    SignInAs("PackRipper");
    AllowProblem("may not");
    AllowProblem("Unable to");
    EXPECT_FALSE(Await(manager->AddTradeCommentAsync(trade->Id(), "hello")));
    EXPECT_EQ(popups->Take(), QStringList{"server error"})
        << "a trade between others is not his to comment on";
    // The two card ids are made up, yet the suspension message appears and not the general popup
    // of an unknown card, so the suspension is decided first.
    EXPECT_FALSE(Await(manager->CreateTradeAsync({{"x", 1}}, {{"y", 1}}, trade->OtherId(), "")));
    EXPECT_EQ(popups->Take(), QStringList{Shown("Trades/SUSPENSION", "Trades/UNABLE_TO_TRADE")});
}

TEST_F(TradeServiceTest, ANewcomerFindsATradeFromTradeWindsThatCanBeAcceptedAtOnce) {
    // Assigning `me` makes the card port follow the new user.
    me = SignInAsGuest();
    // SetUp started the profiles for the demo collector. The guest's profile has to replace that
    // one, because whose cards are whose depends on the current profile.
    profiles->SetProfile(GameConfig::App(), Await(profiles->FetchProfileWithStatusData(me, false)));
    EXPECT_EQ(Await(manager->GetTradeCountAsync(true)), 1);
    const QList<TradeModelPtr> trades = AllTrades();
    ASSERT_EQ(trades.size(), 1);
    const TradeModelPtr welcome = trades.first();
    EXPECT_EQ(welcome->OtherId(), "tradewinds-zezezuve");
    EXPECT_TRUE(welcome->Acceptable());
    EXPECT_TRUE(welcome->HasComments());
    EXPECT_TRUE(Await(manager->AcceptTradeAsync(welcome->Id(), welcome->TradeStateId())));
    EXPECT_EQ(Await(manager->GetTradeCountAsync(true)), 0);
}

TEST_F(TradeServiceTest, APendingTradeExpiresADayAfterItsLastChange) {
    EXPECT_EQ(Await(manager->GetTradeCountAsync(true)), 6);
    // 25 hours is an hour past the limit, so all six pending trades lapse and the count falls to
    // 0.
    sandbox.AdvanceClock(25 * 3600);
    EXPECT_EQ(Await(manager->GetTradeCountAsync(true)), 0);
    // The list must agree with the count: expired trades may still be listed, but not as pending.
    for (const TradeModelPtr& trade : AllTrades()) {
        EXPECT_NE(trade->GetTradeState(), TradeState::Pending) << trade->Id().toStdString();
    }
}

TEST_F(TradeServiceTest, ThePartnersOfACardAreThoseWhoHoldItWithTheirCopies) {
    const TradeModelPtr trade = Pending(true, "FoilFinder");
    ASSERT_TRUE(trade);
    // Takes a card that the partner offers in a pending trade, so this partner must hold at least
    // one copy.
    const QString cardId = trade->OtherCollectibles().first().first->Id();
    const auto listing = Await(manager->GetPartnerListingsAsync(cardId, false));
    ASSERT_TRUE(listing);

    const QList<Profile::TradePartnerData>& partners = listing->Partners;
    const auto foilFinder = std::ranges::find_if(partners, [](const Profile::TradePartnerData& partner) {
        return partner.Profile.Id == "foilfinder-zezezuve";
    });
    // Stops before the iterator is dereferenced; the check after it does the same for the optional
    // counts.
    ASSERT_NE(foilFinder, partners.end());
    ASSERT_TRUE(foilFinder->CollectibleWithCount);
    EXPECT_GE(foilFinder->CollectibleWithCount->Get(cardId), 1);
    for (const Profile::TradePartnerData& partner : partners) {
        // The user cannot trade with themselves, so they must not appear among the partners even
        // if they hold the card.
        EXPECT_NE(partner.Profile.Id, me);
    }
}

} // namespace
} // namespace Vexlin::Testing
