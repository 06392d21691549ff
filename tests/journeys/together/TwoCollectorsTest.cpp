/*
 * Tells one story in four runs over a shared back end: FoilFinder follows, nudges and posts;
 * DemoCollector answers, accepts and likes; FoilFinder sees the outcome; DemoCollector then tries
 * to change what belongs to others. The runs depend on one another, so their order matters, and
 * the fixed texts are how one run finds what another wrote. Totals and stored records are read
 * from the back end itself, apart from either app's view, and compared before and after.
 */
#include "core/localization/I2Loc.h"
#include "features/curated/business/CuratedCollectionsService.h"
#include "features/feed/business/CollectorTimelineService.h"
#include "features/feed/data/FeedService.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/data/ProfileService.h"
#include "features/profile/presentation/ProfileHeaderView.h"
#include "features/trade/business/TradeManager.h"
#include "features/trade/presentation/table/TradeDetailInitializationData.h"
#include "tests/support/app/ChildRun.h"
#include "tests/support/app/Journey.h"
#include "tests/support/app/SandboxClient.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace Vexlin::Testing {
namespace {

using namespace Trade;

// Profile ids, as stored in records and compared with FromId and ToId. They differ from the names
// that LaunchSignedIn takes, such as "DemoCollector".
constexpr auto Demo = "democollector-tavion";
constexpr auto Foil = "foilfinder-tavion";
// Has to match the first comment of the seeded trade to the letter, as FoilsTrade picks the trade
// out by it.
constexpr auto FoilsOffer = "This foil would finish my set. Deal?";
constexpr auto FoilsNudge = "Still keen? I can add a second card.";
// DemoCollector's run searches the timeline for "all offers welcome", a part of this text, so the
// two have to change together.
constexpr auto FoilsPost = "Looking for these, all offers welcome";
constexpr auto DemosReply = "Deal, one is enough. Enjoy the foil!";
// Passed to every launch in this test, since the two profile ids belong to this edition.
const JourneySetup Tavion{.edition = "Tavion"};

/// Two collectors, each on a phone of their own, against one back end: FoilFinder's app runs on the phone
/// "foil", DemoCollector's on the journey's own. Between the runs the back end is read as it stands.
class TwoCollectors : public Journey {
protected:
    /// What the back end holds for a collector, read as a third user would.
    struct Standing {
        int cards = 0;
        int followers = 0;
    };

    // Signs in through a client of its own as PackRipper, who takes no part in the trade, so
    // neither phone's session is used and the figures are what an outsider is given.
    Standing StandingOf(const QString& profileId) {
        SandboxClient reader = sandbox.NewClient();
        reader.app = "tavion";
        reader.SignIn("PackRipper");
        const SandboxAnswer answer =
            reader.Post("users://profiles/find_one_with_social", {{"id", profileId.toStdString()}});
        // A JSON number may be held as an integer or a double; to_number<double> takes either, and
        // the cast brings the count back to int.
        return {int(answer.At("/data/profile/collectible_instance_count").to_number<double>()),
                int(answer.At("/data/profile/social_data/total_followers").to_number<double>())};
    }

    /// A stored record as the back end keeps it, or nothing.
    std::optional<std::string> Stored(const QString& collection, const QString& id) {
        // Serialized to text so that two snapshots compare with a plain ==, which covers the whole
        // record. A missing record gives nullopt, and two of those are equal as well, so take the
        // first snapshot after the record has been stored.
        const auto record = sandbox.Record(collection, id);
        return record ? std::optional(boost::json::serialize(*record)) : std::nullopt;
    }

    // Writes through the sandbox's control channel and not as a signed-in user, which is how a
    // test can plant records owned by somebody else. The text has to be valid JSON, as parse
    // throws otherwise.
    void Store(const QString& collection, const QString& record) {
        sandbox.Control("records", {{"collection", collection.toStdString()},
                                    {"record", boost::json::parse(record.toStdString())}});
    }

    /// The timeline posts of FoilFinder that DemoCollector likes.
    int PostsOfFoilLikedByDemo() {
        // Adds up DemoCollector's entries over the posts FoilFinder wrote. A post without a likers
        // array adds nothing: with one post liked by DemoCollector and another without likers, the
        // result is 1.
        int liked = 0;
        for (const boost::json::value& post : sandbox.Records("collector_timeline_posts")) {
            const auto* likers = post.as_object().if_contains("likers");
            if (post.at("profile_id") == boost::json::value(Foil) && likers && likers->is_array()) {
                liked += int(std::ranges::count(likers->as_array(), boost::json::value(Demo)));
            }
        }
        return liked;
    }

    /// The signed-in user's trades, newest change first.
    QList<TradeModelPtr> Trades() {
        auto request = std::make_shared<TradeService::TradeInfoRequest>(
            TradeManager::CreateTradeInfoRequest(std::nullopt, SecondaryTradeFilter::All, 0));
        // A failed request becomes an empty list, so FoilsTrade then returns null and its callers
        // stop at their ASSERT_TRUE.
        return Await(TradeManager::Instance()->GetTradesAsync(request)).value_or(QList<TradeModelPtr>());
    }

    /// FoilFinder's seeded offer to DemoCollector, whichever of them asks.
    TradeModelPtr FoilsTrade() {
        // Matches on the first comment, which stays the offer even after the nudge and the reply
        // are added, so the same lookup works in all three runs. The model thus holds the oldest
        // comment first, while the thread on screen starts with the newest.
        for (const TradeModelPtr& trade : Trades()) {
            const auto& comments = trade->TradeInfo->CommentModel->TradeComments;
            if (trade->TradeInfo->FromId == Foil && trade->TradeInfo->ToId == Demo && !comments.isEmpty() &&
                comments.first().Comment == FoilsOffer) {
                return trade;
            }
        }
        return nullptr;
    }

    void Open(const TradeModelPtr& trade) {
        Navigator::Url()->NavigateToUrl(
            Navigator::LayoutMiddleMain,
            LayoutDefinitions::GetLocalUserTradeDetailScreen(
                std::make_shared<TradeDetailInitializationData>(trade, false, std::nullopt, true)));
    }

    /// The first trade screen explains trading once; the explanation is put away.
    void PutAwayTheGuide() {
        StepTime(1s);
        // Tapped only if present, because the explanation comes up once and a later run on the
        // same phone may not have it. The second before gives it time to appear.
        if (Sees(Term("FTUE/GUIDE_TRADE_CLOSE"))) {
            Tap(Term("FTUE/GUIDE_TRADE_CLOSE"));
            StepTime(1s);
        }
    }

    // Needs a trade open on the trade page. It returns once the request has gone out and a further
    // second has passed, so callers can go straight on to read the thread or accept.
    void Comment(const QString& text) {
        ScrollTo("AddComment", "TradePage");
        Tap("AddComment");
        StepTime(0.5s);
        // The agreement comes up only in some cases, and the entry popup waits behind it, so it is
        // accepted when seen.
        if (Sees("Agree")) {
            Tap("Agree");
        }
        WaitFor("CommentEntryPopup");
        Type("Comment", text);
        // Taken just before the tap, so an earlier comment in the same run cannot end the wait:
        // with 1 sent so far, it waits for 2.
        const std::size_t sent = Requests("trading://trades/comment").size();
        Tap(Locator("Post").In("CommentEntryPopup"));
        WaitUntilTrue("the comment to be posted",
                      [&] { return Requests("trading://trades/comment").size() == sent + 1; });
        StepTime(1s);
    }

    /// The newest comment of the open trade, as its thread shows it.
    QString NewestComment() {
        // The thread is toggled only while no comment shows, since the same button would close one
        // that is already open.
        if (!Sees(Locator("CommentText").Nth(0))) {
            ScrollTo("ToggleComments", "TradePage");
            Tap("ToggleComments");
            StepTime(1s);
        }
        ScrollTo(Locator("CommentText").Nth(0), "TradePage");
        return TextOf(Locator("CommentText").Nth(0));
    }

    /// Another collector's profile, as the signed-in user's app reads it, holds none of their own settings.
    void ExpectNoPrivateDataOf(const QString& id) {
        const Profile::ProfileService::ProfilePtr theirs =
            Await(Profile::ProfileService::Instance()->FetchProfile(id));
        // An ASSERT in a helper leaves only the helper; it keeps the null profile from being read
        // below, and the calling test carries on with the failure recorded.
        ASSERT_TRUE(theirs);
        // A profile that comes without any User passes, as it then carries no address at all.
        EXPECT_TRUE(!theirs->User || theirs->User->Email.isEmpty())
            << "another collector's address is theirs";
        EXPECT_FALSE(theirs->EmailOptIn.has_value());
        EXPECT_TRUE(theirs->StatusPreference.isEmpty());
    }

    // Fetches the profile first and opens the screen from the result, then waits for a control of
    // that screen, so callers can tap at once.
    void OpenCollector(const QString& id) {
        const Profile::ProfileViewModel theirs =
            Await(Profile::ProfileManager::Instance()->GetProfileWithId(id));
        Profile::ProfileHeaderView::OpenProfileScreen(theirs, false);
        WaitFor("OlderProfile");
        StepTime(1s);
    }
};

TEST_F(TwoCollectors, TradeFollowCommentAndLikeAcrossTwoPhonesAndNeitherReachesTheOthersOwn) {
    // Read before either app has run. The seeded totals therefore need not be known, as the later
    // checks look at differences alone.
    const Standing demoBefore = StandingOf(Demo);
    const Standing foilBefore = StandingOf(Foil);
    const int likesBefore = PostsOfFoilLikedByDemo();

    // FoilFinder follows DemoCollector and nudges the offer that waits for an answer.
    EarlierRun(
        [&] {
            LaunchSignedIn("FoilFinder", Tavion);
            OpenCollector(Demo);
            Tap("FollowCollector");
            WaitFor("UnfollowCollector");
            const TradeModelPtr offer = FoilsTrade();
            ASSERT_TRUE(offer);
            // The same trade is Cancelable for FoilFinder, who made it, and Acceptable for
            // DemoCollector, whose run asserts that.
            ASSERT_TRUE(offer->Cancelable()) << "FoilFinder's own offer waits";
            Open(offer);
            WaitFor("Delete");
            PutAwayTheGuide();
            Comment(FoilsNudge);
            Screenshot("together/foil-nudges");

            Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                            LayoutDefinitions::GetCollectorTimelinePostsScreen({}, {}));
            WaitFor(Locator("TimelinePostText").Nth(0));
            Tap(Locator("AddTimelinePost").In("PublicTimeline"));
            Tap("NewWishListPost");
            WaitFor(Locator("ShowSharedList"));
            StepTime(1s);
            if (Sees(Term("Common/Agree"))) {
                Tap(Term("Common/Agree"));
            }
            Type(Locator("Comment"), FoilsPost);
            Tap(Locator("Post"));
            // The run ends soon after this. Waiting for the request keeps the app from quitting
            // before the post has left, without which the other phone would have nothing to find.
            WaitUntilTrue("the post is sent",
                          [&] { return !Requests(Feed::CollectorTimelineService::POSTS_ENDPOINT).empty(); });
            StepTime(1s);
        },
        Ending::Quit, "foil");

    // DemoCollector, on the other phone, reads the nudge, answers it, accepts, and likes one of FoilFinder's
    // posts.
    EarlierRun([&] {
        LaunchSignedIn("DemoCollector", Tavion);
        const TradeModelPtr offer = FoilsTrade();
        ASSERT_TRUE(offer);
        ASSERT_TRUE(offer->Acceptable());
        Open(offer);
        WaitFor("Accept");
        PutAwayTheGuide();
        EXPECT_EQ(NewestComment(), FoilsNudge) << "the other phone's comment comes first";
        Comment(DemosReply);
        Tap("Accept");
        WaitFor(Term("Trades/Proceed"));
        Tap(Term("Common/Ok"));
        WaitFor("Rate");
        Screenshot("together/demo-accepts");
        Tap("Star5");
        Tap("Rate");
        WaitFor(Term("Trades/Trader Rated"));
        WaitUntilGone("RateTradePopup");

        // The post that FoilFinder has just written is found on the timeline.
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                        LayoutDefinitions::GetCollectorTimelinePostsScreen({}, {}));
        WaitFor(Locator("TimelinePostText").Nth(0));
        StepTime(1s);
        Type("Search", "all offers welcome");
        PressEnter();
        WaitFor(FoilsPost);
        StepTime(1s);
        // The like below goes to the first post in the list, so that post has to be FoilFinder's.
        // A like on somebody else's would leave PostsOfFoilLikedByDemo unchanged.
        ASSERT_EQ(TextOf(Locator("TimelinePostText").Nth(0)), FoilsPost);
        Screenshot("together/demo-finds-the-post");
        const Locator like = Locator("Like").In("TimelinePosts").Nth(0);
        Tap(like);
        WaitUntilTrue("the like is sent",
                      [&] { return !Requests(Feed::CollectorTimelineService::LIKE_ENDPOINT).empty(); });
        StepTime(1s);
        Screenshot("together/demo-likes");
    });

    if (!ChildRun::Current()) {
        // Compared with the figures from the start of the test: with 10 and 20 cards before,
        // DemoCollector has to end with 9 and FoilFinder with 21.
        const Standing demoAfter = StandingOf(Demo);
        const Standing foilAfter = StandingOf(Foil);
        EXPECT_EQ(demoAfter.followers, demoBefore.followers + 1) << "FoilFinder follows DemoCollector";
        // Two of DemoCollector's cards for one of FoilFinder's: every card is in one collection only.
        EXPECT_EQ(demoAfter.cards, demoBefore.cards - 1);
        EXPECT_EQ(foilAfter.cards, foilBefore.cards + 1);
        EXPECT_EQ(PostsOfFoilLikedByDemo(), likesBefore + 1);
    }

    // FoilFinder's phone, later: the trade has gone through, with DemoCollector's answer on it.
    EarlierRun(
        [&] {
            Launch(Tavion);
            WaitFor("ProfileHeader");
            // Found again although it is no longer pending, because Trades asks with the filter
            // All.
            const TradeModelPtr offer = FoilsTrade();
            ASSERT_TRUE(offer);
            EXPECT_EQ(offer->GetTradeState(), TradeState::Accepted);
            Open(offer);
            WaitFor("TradePage");
            PutAwayTheGuide();
            EXPECT_EQ(NewestComment(), DemosReply);
            Screenshot("together/foil-sees-the-answer");
            ExpectNoPrivateDataOf(Demo);
        },
        Ending::Quit, "foil");

    // DemoCollector's phone once more: FoilFinder's own records stay out of reach.
    Launch(Tavion);
    WaitFor("ProfileHeader");
    // Launch signs nobody in, so this makes sure that the phone still remembers DemoCollector. The
    // refusals below prove nothing under another user.
    ASSERT_EQ(Profile::ProfileManager::CurrentProfile()->Id(), Demo);

    ExpectNoPrivateDataOf(Foil);

    // A trade between FoilFinder and PackRipper: DemoCollector neither sees nor accepts it.
    Store("trades",
          R"({"id":"foil-and-pack","app":"tavion","from_id":"foilfinder-tavion",)"
          R"("to_id":"packripper-tavion","trade_state":"pending","trade_state_id":"foil-pack-state",)"
          R"("expires_at":"2099-01-01T00:00:00.000Z","comments":[],"ratings":{},)"
          R"("from_definition_ids":{},"to_definition_ids":{}})");
    // Taken after Store, so the comparison after the attempt is with a record known to exist.
    const auto before = Stored("trades", "foil-and-pack");
    // Asks for FoilFinder's trades under DemoCollector's session. Trades between the two may come
    // back, so it is enough that either side is DemoCollector.
    auto theirTrades = std::make_shared<TradeService::TradeInfoRequest>(
        TradeService::CreateTradeInfoRequest(Foil, std::nullopt, SecondaryTradeFilter::All, 0));
    for (const TradeData& trade :
         Await(TradeService::Instance()->GetTradesAsync(theirTrades)).value_or(QList<TradeData>())) {
        EXPECT_TRUE(trade.FromId == Demo || trade.ToId == Demo) << trade.Id.toStdString();
    }
    // Problems are announced ahead of the calls that cause them; the two trade messages belong to
    // the attempt to accept.
    ExpectProblem("The trade is between other users");
    ExpectProblem("Unable to accept trade");
    ExpectProblem("This belongs to another user");
    // Sends the state id that the stored trade carries, so an outdated id cannot be the reason for
    // the refusal.
    EXPECT_FALSE(Await(TradeService::Instance()->AcceptTradeAsync("foil-and-pack", "foil-pack-state")));
    EXPECT_EQ(Stored("trades", "foil-and-pack"), before);
    StepTime(1s);
    if (Sees(Term("Common/Ok"))) {
        Tap(Term("Common/Ok"));
    }

    // Nor deletes FoilFinder's comment on a feed, or their timeline post, nor edits their collection.
    Store("feed_posts", R"({"id":"foils-comment","app":"tavion","feed_definition_id":"feed-trading-tavion",)"
                        R"("profile_id":"foilfinder-tavion","comment":"Swapping doubles","parent_id":"",)"
                        R"("likers":[],"flaggers":[]})");
    Store("collector_timeline_posts", R"({"id":"foils-post","app":"tavion","profile_id":"foilfinder-tavion",)"
                                      R"("post_text":"My pulls","items":[],"likers":[],"flaggers":[]})");
    Store("curated_collections",
          R"({"id":"foils-collection","app":"tavion","profile_id":"foilfinder-tavion",)"
          R"("owner_profile_id":"foilfinder-tavion","name":"Foils",)"
          R"("featured":"card-1","collectible_definition_ids":["card-1"],"likers":[]})");
    // Snapshots of the three planted records, taken before the attempts and compared whole
    // afterwards, since an error code alone would not show that nothing was written.
    const auto comment = Stored("feed_posts", "foils-comment");
    const auto post = Stored("collector_timeline_posts", "foils-post");
    const auto collection = Stored("curated_collections", "foils-collection");

    Feed::FeedService::FeedDeleteRequest deletion;
    deletion.PostId = "foils-comment";
    bool refused = false;
    // DeletePost reports through one of two callbacks, and only the failure one sets the flag. The
    // flag is captured by reference, which holds because Await finishes while the variable is
    // still in scope.
    Await(Feed::FeedService::Instance()->DeletePost(
        deletion, {Lifetime::Forever(), [](const Feed::FeedModelPtr&) {}},
        {Lifetime::Forever(), [&](std::optional<int>) { refused = true; }}));
    EXPECT_TRUE(refused);
    const auto deleted = Await(Feed::CollectorTimelineService::Instance()->DeletePosts({"foils-post"}));
    EXPECT_NE(deleted.Code, Feed::DeletePostsResultCode::SUCCESS);
    const auto edited = Await(Curated::CuratedCollectionsService::Instance()->UpdateCollection(
        "foils-collection", "Taken", {}, {"card-2"}, {}));
    EXPECT_NE(edited.Code, Curated::UpdateCollectionResultCode::SUCCESS);
    // Leaves a second for a late write to land before the records are compared.
    StepTime(1s);
    EXPECT_EQ(Stored("feed_posts", "foils-comment"), comment);
    EXPECT_EQ(Stored("collector_timeline_posts", "foils-post"), post);
    EXPECT_EQ(Stored("curated_collections", "foils-collection"), collection);
    Screenshot("together/demo-is-refused");
}

} // namespace
} // namespace Vexlin::Testing
