/*
 * Exercises the feed manager and service against a sandboxed server, from finding the trade feed
 * through loading, commenting, deleting and flagging to threads and replies. The fixture swaps in
 * a recorder for the popups and a lambda for the current profile id, and clears both global ports
 * when a test ends. Most tests sign in, look up the feed definition, build a request from its id
 * and load posts through the manager. They then compare the posts, the sent requests, the last
 * error code and the popups shown. Two small fixtures pick the edition, one with a trade feed and
 * one without.
 */
#include "cards/collectibles/CardPorts.h"
#include "core/localization/I2Loc.h"
#include "core/session/SessionPorts.h"
#include "engine/records/JsonText.h"
#include "features/feed/business/FeedManager.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Feed;

/// The popups the service shows: a title, or "server error".
struct FeedPopups : ISessionPopups {
    // The switch is ignored, so a server error is noted even if the caller has turned such popups
    // off.
    void SetServerErrorPopupEnabled(bool) override {}
    void ClearAllPopups() override {}
    void ShowMessage(const QString& title, const QString&) override { shown.append(title); }
    // The function passed with the notice is never called, so nothing that waits for the user to
    // close it will run.
    void ShowNotice(const QString& message, const QString&, std::function<void()>) override {
        shown.append(message);
    }
    void DisplayServerErrorPopup() override { shown.append("server error"); }
    // The error details are dropped, so tests can tell that a server error was shown but not which
    // one; the error code is checked separately.
    void DisplayServerErrorPopup(const Error&) override { DisplayServerErrorPopup(); }
    void DisplayServerErrorPopup(const ResponseInfoBase&, const QString&) override {
        DisplayServerErrorPopup();
    }

    // Empties the list while reading it, so each check sees just the popups since the one before.
    QStringList Take() { return std::exchange(shown, {}); }

    QStringList shown;
};

class FeedFixture : public ServerTest {
protected:
    // Members are initialised before the constructor body runs, so the recorder exists here and is
    // in place before SetUp creates the manager.
    explicit FeedFixture(const QString& edition) : ServerTest({}, edition) { SessionPorts::Popups = popups; }

    void SetUp() override {
        ServerTest::SetUp();
        // The lambda reads the id at call time. Tests sign in after SetUp, so they must store the
        // result in this member for the manager to see the right user.
        Collectibles::CardPorts::CurrentProfileId = [this] { return me; };
        manager = FeedManager::Create();
    }

    // The ports are global and the lambda holds a pointer to this fixture, so both are cleared
    // before the next test can use them.
    void TearDown() override {
        SessionPorts::Popups = nullptr;
        Collectibles::CardPorts::CurrentProfileId = nullptr;
        ServerTest::TearDown();
    }

    // Looks up the definition id first, then builds a request that is not limited to the user's
    // own posts.
    std::shared_ptr<FeedService::FindFeedRequest> TradeFeed() {
        const QString id = Await(manager->GetTradeFeedDefinitionId({}));
        return std::make_shared<FeedService::FindFeedRequest>(id, false);
    }

    // A failed load and an empty page both come back as an empty list; tests that need to tell
    // them apart look at the popups or the error code.
    FeedManager::PostModels Load(std::shared_ptr<FeedService::FindFeedRequestBase> request) {
        return Await(manager->FindFeed(std::move(request), {})).value_or(FeedManager::PostModels());
    }

    // Returns the feed as it stands after the comment, or null when the comment is refused.
    FeedModelPtr Submit(const QString& definitionId, const QString& comment) {
        return Await(manager->SubmitCommentAsync(FeedService::FeedPostRequest(definitionId), comment));
    }

    FeedService* Service() { return FeedService::Instance(); }

    std::shared_ptr<FeedPopups> popups = std::make_shared<FeedPopups>();
    QString me;
    SingletonRef<FeedManager> manager;
};

class FeedServiceTest : public FeedFixture {
protected:
    FeedServiceTest() : FeedFixture("Tavion") {}
};

class FeedWithoutTradeFeedTest : public FeedFixture {
protected:
    FeedWithoutTradeFeedTest() : FeedFixture("Brask") {}
};

// Keeps the page order and any repeated id, which the paging test relies on to detect overlaps.
QStringList Ids(const FeedManager::PostModels& posts) {
    QStringList ids;
    for (const FeedPostModelPtr& post : posts) {
        ids.append(post->PrimaryId());
    }
    return ids;
}

TEST_F(FeedServiceTest, TheTradeFeedIsFoundOnceAndItsPagesComeWithTheirAuthors) {
    me = SignInAs("DemoCollector");
    const auto request = TradeFeed();
    EXPECT_FALSE(request->FeedDefinitionId.isEmpty());
    // Once found, the id is remembered: the second lookup gives the same answer and the request
    // count stays at 1.
    EXPECT_EQ(Await(manager->GetTradeFeedDefinitionId({})), request->FeedDefinitionId);
    EXPECT_EQ(sandbox.Requests(FeedService::FIND_DEFINITIONS_ENDPOINT).size(), 1u);

    request->SetCommentSortFilterInfo(FeedService::CommentSortType::NEWEST, std::nullopt);
    const auto posts = Load(request);
    ASSERT_EQ(posts.size(), 41);
    for (const FeedPostModelPtr& post : posts) {
        // This is a fatal check because the next line reads through the pointer, which is null for
        // a post whose author is unknown.
        ASSERT_TRUE(post->ProfileData) << post->PrimaryId().toStdString();
        EXPECT_EQ(post->ProfileData->Id, post->ProfileId());
    }
    EXPECT_GE(posts.first()->CreatedAt, posts.last()->CreatedAt);
    EXPECT_EQ(manager->CurrentDefinitionId(), request->FeedDefinitionId);
    EXPECT_EQ(manager->GetCooldownTimerForFeed(), 30);
    EXPECT_EQ(FeedManager::DefinitionOf(*request)->CharMax(), 200);

    // The most liked first, among the staff's posts alone.
    request->SetCommentSortFilterInfo(
        FeedService::CommentSortType::MOST_LIKED,
        QList<FeedService::CommentFilterType>{FeedService::CommentFilterType::ADMINS});
    const auto admins = Load(request);
    ASSERT_EQ(admins.size(), 1);
    // The admin mark is optional, and a profile without it counts as an ordinary user.
    EXPECT_TRUE(admins.first()->ProfileData->Admin.value_or(false));

    // A failed load forgets the definition, and the configured wait stands in.
    sandbox.FailNext(FeedService::FIND_FEED_ENDPOINT);
    EXPECT_TRUE(Load(request).isEmpty());
    EXPECT_EQ(popups->Take(), QStringList{"server error"});
    EXPECT_EQ(manager->CurrentDefinitionId(), "");
    EXPECT_EQ(manager->GetCooldownTimerForFeed(), 30);
}

TEST_F(FeedServiceTest, ACommentIsPostedThenRefusedUntilTheCooldownEnds) {
    me = SignInAs("DemoCollector");
    const auto request = TradeFeed();
    const FeedModelPtr after = Submit(request->FeedDefinitionId, "Nice card");
    ASSERT_TRUE(after);
    // The returned feed already contains the new comment, and it comes first.
    EXPECT_EQ(after->FeedPosts.first()->CommentText(), "Nice card");
    EXPECT_TRUE(after->FeedPosts.first()->IsUserPost());
    EXPECT_EQ(after->FeedDefinitionModel->PostCooldownTime(), 30);
    const Value sent = ParseJson(sandbox.Requests(FeedService::POST_ENDPOINT).back().body.toUtf8());
    EXPECT_EQ(sent["comment"].ToString(), "Nice card");
    EXPECT_EQ(sent["feed_definition_id"].ToString(), request->FeedDefinitionId);

    AllowProblem("Wait a little before posting again");
    // The second comment follows at once, well inside the 30-second wait, so it yields no feed and
    // leaves its reason in the last error code.
    EXPECT_FALSE(Submit(request->FeedDefinitionId, "Another one"));
    EXPECT_EQ(popups->Take(), QStringList{"server error"});
    EXPECT_EQ(Service()->LastErrorNorkaCode(), FeedService::COOLDOWN_EXCEPTION);
}

TEST_F(FeedServiceTest, RefusedCommentsShowTheirOwnPopup) {
    struct Case {
        const char* user;
        QString comment;
        int code;
        const char* title;
    };
    // Each case signs in as a different user. The long comment is one character over the feed's
    // limit of 200, and "Hello" is harmless, so that refusal depends on the user and not on the
    // text.
    const Case cases[] = {
        {"FoilFinder", "What a scam", FeedService::NAUGHTY_COMMENT_EXCEPTION, "Trades/INAPPROPRIATE_COMMENT"},
        {"MintCondition", QString(201, 'a'), FeedService::CHARACTER_LIMIT_EXCEPTION,
         "Trades/COMMENT_TOO_LONG"},
        {"PackRipper", "Hello", FeedService::PROFILE_CANNOT_POST_EXCEPTION, "Trades/UNABLE_TO_COMMENT"},
    };
    AllowErrorLines();
    for (const Case& sample : cases) {
        me = SignInAs(sample.user);
        EXPECT_FALSE(Submit(TradeFeed()->FeedDefinitionId, sample.comment));
        // The title is compared after translation, and taking the list leaves it empty for the
        // next case.
        EXPECT_EQ(popups->Take(), QStringList{I2Loc::Get(sample.title)}) << sample.user;
        EXPECT_EQ(Service()->LastErrorNorkaCode(), sample.code);
    }
}

TEST_F(FeedServiceTest, OnlyTheAuthorDeletesAndAFlaggedPostLeavesTheReportersPage) {
    me = SignInAs("DemoCollector");
    const auto request = TradeFeed();
    const FeedModelPtr after = Submit(request->FeedDefinitionId, "Mine for now");
    ASSERT_TRUE(after);
    // The new comment is at the front of the feed and the last post belongs to someone else, which
    // gives one post of each kind.
    const FeedPostModelPtr mine = after->FeedPosts.first();
    const FeedPostModelPtr theirs = after->FeedPosts.last();

    // Starts at 0 so that the wait can notice the callback, whether it brings an error code or no
    // code at all.
    std::optional<int> failure = 0;
    manager->DeleteComment(theirs->PrimaryId(), theirs, {},
                           {Lifetime::Forever(), [&failure](std::optional<int> code) { failure = code; }});
    ASSERT_TRUE(StepUntil([&] { return failure != 0; }));
    EXPECT_EQ(popups->Take(), QStringList{"server error"});
    // A refused delete must leave the post on the server, so the feed is loaded again and not
    // taken from memory.
    EXPECT_TRUE(Ids(Load(request)).contains(theirs->PrimaryId()));

    FeedModelPtr remaining;
    FeedPostModelPtr deleted;
    manager->DeleteComment(mine->PrimaryId(), mine,
                           {Lifetime::Forever(),
                            [&](const FeedModelPtr& feed, const FeedPostModelPtr& post) {
                                remaining = feed;
                                deleted = post;
                            }},
                           {});
    ASSERT_TRUE(StepUntil([&] { return remaining != nullptr; }));
    // The callback hands back the very post that was passed in, so a caller can find it in its own
    // list.
    EXPECT_EQ(deleted, mine);
    // The feed is back to the 41 posts it had before the comment was added.
    EXPECT_EQ(remaining->FeedPosts.size(), 41);
    EXPECT_FALSE(Ids(remaining->FeedPosts).contains(mine->PrimaryId()));

    FeedPostModelPtr flagged;
    Service()->FlagPost(theirs->PrimaryId(), theirs,
                        {Lifetime::Forever(), [&flagged](const FeedPostModelPtr& post) { flagged = post; }},
                        {});
    ASSERT_TRUE(StepUntil([&] { return flagged != nullptr; }));
    EXPECT_EQ(ParseJson(sandbox.Requests(FeedService::FLAG_ENDPOINT).back().body.toUtf8())["flag"].To<bool>(),
              true);
    // The flagged post is still there for the server to judge by its flag, but it no longer
    // appears when the reporter loads the feed.
    EXPECT_FALSE(Ids(Load(request)).contains(theirs->PrimaryId()));
}

TEST_F(FeedServiceTest, ANewcomersThreadIsUnreadUntilOpenedAndItsRepliesPageThrough) {
    me = SignInAsGuest();
    // With false, a count that is already known is reused: two calls give 1 and send a single
    // request.
    EXPECT_EQ(Await(Service()->GetUnreadThreadCount(false)), 1);
    EXPECT_EQ(Await(Service()->GetUnreadThreadCount(false)), 1);
    EXPECT_EQ(sandbox.Requests(FeedService::UNVIEWED_COUNT_ENDPOINT).size(), 1u);

    const auto threads = Load(std::make_shared<FeedService::FeedThreadsForProfileRequest>());
    ASSERT_EQ(threads.size(), 2);
    const auto unread =
        std::find_if(threads.begin(), threads.end(), [](const auto& post) { return !post->HasBeenViewed(); });
    ASSERT_NE(unread, threads.end());
    EXPECT_EQ((*unread)->ReplyCount(), 3);

    // The root must be set before the thread is loaded, because the page then starts with this
    // same object and not with a copy.
    manager->SetRootComment(*unread);
    const auto thread =
        Load(std::make_shared<FeedService::FeedShowThreadRequest>((*unread)->PrimaryId(), true));
    // The root counts as part of the page: 3 replies and the root make 4.
    ASSERT_EQ(thread.size(), 4);
    EXPECT_EQ(thread.first(), *unread);
    // The count is asked for with true this time, since the remembered 1 would otherwise come
    // back. Loading the thread has brought it to 0.
    EXPECT_EQ(Await(Service()->GetUnreadThreadCount(true)), 0);

    // A reply goes to the root, and the thread counts it.
    FeedService::FeedReplyRequest reply;
    reply.ParentId = (*unread)->PrimaryId();
    EXPECT_TRUE(Await(manager->ReplyToComment(reply, "Hoping for a gold one")));
    // One reply more than before: the page grows from 4 to 5.
    EXPECT_EQ(
        Load(std::make_shared<FeedService::FeedShowThreadRequest>((*unread)->PrimaryId(), false)).size(), 5);

    const FeedPostModelPtr longThread =
        *std::find_if(threads.begin(), threads.end(), [](const auto& post) { return post->HasBeenViewed(); });
    manager->SetRootComment(longThread);
    QStringList replies;
    // Each page needs a new request with its own number; the ids are joined so that gaps or
    // overlaps between the two pages show up in the totals.
    for (int page = 1; page <= 2; ++page) {
        auto request = std::make_shared<FeedService::FeedShowThreadRequest>(longThread->PrimaryId(), true);
        request->Page = page;
        replies += Ids(Load(request));
    }
    EXPECT_EQ(replies.size(), 161);
    // The call returns how many entries it removed, so 0 means that no post appeared on both
    // pages.
    EXPECT_EQ(replies.removeDuplicates(), 0);
    const Value sent = ParseJson(sandbox.Requests(FeedService::SHOW_THREAD_ENDPOINT).back().body.toUtf8());
    // Threads read from the oldest reply to the newest, as true means ascending.
    EXPECT_EQ(ToJson(sent["sorts"]), R"([{"created_at":true}])");
}

TEST_F(FeedWithoutTradeFeedTest, ASourceWithoutAFeedFailsQuietly) {
    me = SignInAs("DemoCollector");
    EXPECT_EQ(Await(manager->GetTradeFeedDefinitionId({})), "");
    EXPECT_EQ(Await(manager->GetTradeFeedDefinitionId({})), "");
    // An empty answer is not remembered, unlike a found id, so each lookup asks the server again
    // and a feed added later can still be found.
    EXPECT_EQ(sandbox.Requests(FeedService::FIND_DEFINITIONS_ENDPOINT).size(), 2u);

    EXPECT_FALSE(
        Await(manager->FindFeed(std::make_shared<FeedService::FindFeedRequest>(FeedType::Trade, ""), {})));
    // The missing feed is reported through an empty result and this code, while the user sees no
    // popup.
    EXPECT_EQ(Service()->LastErrorNorkaCode(), FeedService::NO_FEED_FOUND_FOR_SOURCE_ID);
    EXPECT_TRUE(popups->Take().isEmpty());
}

} // namespace
} // namespace Vexlin::Testing
