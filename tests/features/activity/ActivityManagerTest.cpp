/*
 * Checks how the manager keeps a count for each activity type, when it asks a feature for a new
 * one and which changes it announces. The features are replaced by fakes that note each query and
 * return a task for the test to complete, so the order of answers, and what happens between
 * question and answer, is in the test's hands. The fixture registers the fakes before it starts
 * the manager and collects the announcements in a list. Tests then compare three things: the
 * queries asked, the counts announced and the values read.
 */
#include "features/activity/business/ActivityManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/session/AuthorizationManager.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "features/home/presentation/HomeScreenController.h"
#include "tests/support/engine/EngineTest.h"

#include <functional>
#include <stdexcept>

namespace Vexlin::Testing {
namespace {

using Activity::ActivityManager;
using Counted = std::pair<ActivityType, std::optional<int>>;

/// A feature's count that answers when the test says so.
struct FakeSource {
    // One entry for each query, holding its refresh flag, so the size is the number of queries so
    // far.
    QList<bool> asked;
    // Entries stay after they are answered, so an index always means the same query: the third one
    // asked is at 2.
    QList<TaskCompletionSource<std::optional<int>>> pending;

    // Each call notes the flag, opens a task and returns at once. The cancellation token is
    // ignored, so a cancelled query stays open until the test answers it.
    ActivityManager::CountSource Port() {
        return [this](bool refresh, CancellationToken) {
            asked.append(refresh);
            return pending.emplace_back().GetTask();
        };
    }
    // Uses the trying form because a test may answer all queries again without checking which are
    // still open.
    void Answer(std::optional<int> count, qsizetype which = 0) { pending[which].TrySetResult(count); }
};

class ActivityManagerTest : public EngineTest {
protected:
    ActivityManagerTest() {
        for (const ActivityType type :
             {ActivityType::Mail, ActivityType::Trade, ActivityType::Campaigns, ActivityType::Contests}) {
            ActivityManager::SetCountSource(type, sources[type].Port());
        }
        // Added before startup is awaited, so an announcement made during startup would be
        // recorded too.
        manager->ActivityCountChanged.Add(manager.Get(), [this](ActivityType type, std::optional<int> count) {
            changes.append({type, count});
        });
        Await(manager->StartupAsync());
    }
    ~ActivityManagerTest() override {
        for (const ActivityType type : sources.keys()) {
            // Sources are registered with the type and not with one manager, so an empty one is
            // set for each, lest a later query reach a fake that is gone.
            ActivityManager::SetCountSource(type, {});
        }
    }

    // Meant for reads that should reach the source: it answers the newest query with 7, so any
    // other result shows that the count came from elsewhere. At least one query must have been
    // made by then, as the index is the size minus one.
    std::optional<int> Count(ActivityType type, bool refresh) {
        const auto task = manager->GetRoosterCount(type, refresh, {});
        sources[type].Answer(7, sources[type].pending.size() - 1);
        return Await(task);
    }

    // Declared before the manager and so destroyed after it, which keeps the fakes in place while
    // the manager goes.
    QHash<ActivityType, FakeSource> sources;
    SingletonRef<ActivityManager> manager = ActivityManager::Create();
    QList<Counted> changes;
};

TEST_F(ActivityManagerTest, KeptCountsAnswerFromTheCacheAndOthersAskTheirFeatureEveryTime) {
    manager->SetActivity(ActivityType::Mail, 3, false);
    manager->RefreshActivity(ActivityType::Mail);
    // A refresh without further arguments asks with force, although a count of 3 was stored just
    // before.
    ASSERT_EQ(sources[ActivityType::Mail].asked, QList<bool>{true});
    sources[ActivityType::Mail].Answer(5);
    EXPECT_EQ(changes, (QList<Counted>{{ActivityType::Mail, 3}, {ActivityType::Mail, 5}}));
    EXPECT_EQ(Await(manager->GetRoosterCount(ActivityType::Mail, false, {})), 5);
    EXPECT_EQ(sources[ActivityType::Mail].asked.size(), 1);
    // Mail does hold 5, as the read above shows, but this getter offers a kept count only while
    // its type is marked as changed.
    EXPECT_FALSE(manager->GetCachedActivityCount(ActivityType::Mail));

    EXPECT_EQ(Count(ActivityType::Trade, false), 7);
    EXPECT_EQ(Count(ActivityType::Trade, false), 7);
    // Trades are asked for twice and without force: the 7 from the first read is not kept here.
    EXPECT_EQ(sources[ActivityType::Trade].asked, (QList<bool>{false, false}));

    // A type whose feature gives no count yet shows none, and asks nobody.
    EXPECT_FALSE(Await(manager->GetRoosterCount(ActivityType::Threads, true, {})));
}

TEST_F(ActivityManagerTest, AMarkedCountReadWithoutForceAsksTheFeatureAfreshOnce) {
    // Mail is kept here, trades only in the trade manager: a mark makes both ask their feature with force.
    for (const ActivityType type : {ActivityType::Mail, ActivityType::Trade}) {
        SCOPED_TRACE(int(type));
        FakeSource& source = sources[type];
        // Gives the mark an older count to overrule, which must not be returned below.
        manager->SetActivity(type, 3, false);
        manager->SetActivityChanged(type);
        changes.clear();
        const auto read = manager->GetRoosterCount(type, false, {});
        ASSERT_EQ(source.asked, QList<bool>{true})
            << "the feature may only have the count from before the change";
        source.Answer(5);
        EXPECT_EQ(Await(read), 5);
        EXPECT_EQ(changes, QList<Counted>{Counted(type, 5)});
        EXPECT_FALSE(manager->GetCachedActivityCount(type)) << "the read cleared the mark";

        // A mark whose fetch brought no count stays, so the next read asks afresh again; then it is cleared.
        manager->SetActivityChanged(type);
        const auto failed = manager->GetRoosterCount(type, false, {});
        source.Answer(std::nullopt, 1);
        EXPECT_FALSE(Await(failed));
        // The mark outlived the failed fetch, so this read asks with force again; its 7 then
        // clears the mark.
        EXPECT_EQ(Count(type, false), 7);
        // With the mark gone the types part ways: trades are asked for once more, now without
        // force, while mail answers 7 from the cache. After the first query the flags are thus
        // true, true, false for trades and true, true for mail.
        if (type == ActivityType::Trade) {
            EXPECT_EQ(Count(type, false), 7);
        } else {
            EXPECT_EQ(Await(manager->GetRoosterCount(type, false, {})), 7);
        }
        EXPECT_EQ(source.asked.mid(1),
                  (type == ActivityType::Trade ? QList<bool>{true, true, false} : QList<bool>{true, true}));
    }
}

TEST_F(ActivityManagerTest, ChangesAdjustWhatIsCachedAndBelowZeroShowsNone) {
    manager->SetActivity(ActivityType::Campaigns, 2, false);
    manager->RefreshActivity(ActivityType::Campaigns, 1, true);
    // The cached 2 is raised by 1 and announced as 3 at once, before the source has answered.
    EXPECT_EQ(changes.back(), Counted(ActivityType::Campaigns, 3));
    EXPECT_EQ(manager->GetCachedActivityCount(ActivityType::Campaigns), std::nullopt)
        << "the forced fetch has begun, which drops the cached count";
    EXPECT_EQ(sources[ActivityType::Campaigns].asked, QList<bool>{true});
    sources[ActivityType::Campaigns].Answer(0);

    changes.clear();
    manager->RefreshActivity(ActivityType::Campaigns, -1, false);
    manager->RefreshActivity(ActivityType::Campaigns, -1, false);
    // From the fetched 0 the first step stores -1 and is announced as 0. The second goes from -1
    // to -2, which starts below zero and is not announced.
    EXPECT_EQ(changes, QList<Counted>{Counted(ActivityType::Campaigns, 0)});
    manager->RefreshActivity(ActivityType::Campaigns, 3, false);
    EXPECT_EQ(changes.size(), 1) << "the stored -2 was kept, and a change from below zero is not told";
    // The stored value is the true sum, -2 + 3 = 1, and not the 0 that was shown plus 3.
    EXPECT_EQ(Await(manager->GetRoosterCount(ActivityType::Campaigns, false, {})), 1);
    EXPECT_EQ(sources[ActivityType::Campaigns].asked.size(), 1);

    changes.clear();
    manager->SetActivity(ActivityType::Contests, 4, false);
    manager->SetActivity(ActivityType::Contests, 4, false);
    // Storing the same count again announces nothing.
    EXPECT_EQ(changes.size(), 1);

    // A change with nothing cached stores nothing, and fetches.
    manager->RefreshActivity(ActivityType::Trade, 2, false);
    EXPECT_EQ(sources[ActivityType::Trade].asked, QList<bool>{true});
}

TEST_F(ActivityManagerTest, ARefreshWithTheAnswerInHandAsksNobodyAndEndsAsTheFetchWould) {
    manager->SetActivity(ActivityType::Campaigns, 2, false);
    // The number of reports is taken at the moment of the call, so nothing can have changed since
    // the answer was asked for, and 5 is accepted as it is.
    manager->RefreshActivityWith(ActivityType::Campaigns, 5, manager->ReportsSoFar());
    EXPECT_TRUE(sources[ActivityType::Campaigns].asked.isEmpty());
    EXPECT_EQ(changes.back(), Counted(ActivityType::Campaigns, 5));
    EXPECT_FALSE(manager->GetCachedActivityCount(ActivityType::Campaigns)) << "the refresh cleared the mark";
    EXPECT_EQ(Await(manager->GetRoosterCount(ActivityType::Campaigns, false, {})), 5);

    // An answer without a count drops the cached one and leaves the type marked, so the next read asks.
    changes.clear();
    manager->RefreshActivityWith(ActivityType::Campaigns, std::nullopt, manager->ReportsSoFar());
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(Count(ActivityType::Campaigns, false), 7);
    EXPECT_EQ(sources[ActivityType::Campaigns].asked.size(), 1);
}

TEST_F(ActivityManagerTest, AnAnswerInHandAskedBeforeTheCountChangedMakesTheSourceAskAgain) {
    FakeSource& campaigns = sources[ActivityType::Campaigns];
    const auto asked = [&] { return campaigns.asked.size(); };
    // Each change below is reported while the caller's query is on its way, so its answer may predate it.
    const QList<std::pair<const char*, std::function<void()>>> reports = {
        {"a forced refresh", [&] { manager->RefreshActivity(ActivityType::Campaigns, 1, true); }},
        {"an adjustment", [&] { manager->RefreshActivity(ActivityType::Campaigns, -1, false); }},
        {"a forced stored count", [&] { manager->SetActivity(ActivityType::Campaigns, 4, true); }},
        {"a mark", [&] { manager->SetActivityChanged(ActivityType::Campaigns); }},
        {"another session", [] { AuthorizationManager::SignedOut.RaiseGuarded(); }},
    };
    for (const auto& [name, report] : reports) {
        SCOPED_TRACE(name);
        manager->SetActivity(ActivityType::Campaigns, 2, false);
        // Taken before the report, this number stands for the moment at which the caller sent its
        // query, and so makes the answer in hand older than the change.
        const int askedAt = manager->ReportsSoFar();
        report();
        // Some reports start a fetch of their own. Answering everything leaves none running, so
        // the query counted below can only come from the refresh.
        for (qsizetype which = 0; which < campaigns.pending.size(); ++which) {
            campaigns.Answer(9, which);
        }
        const qsizetype before = asked();
        changes.clear();
        manager->RefreshActivityWith(ActivityType::Campaigns, 2, askedAt);
        ASSERT_EQ(asked(), before + 1) << "the source is asked as a forced refresh asks it";
        EXPECT_EQ(campaigns.asked.back(), true);
        campaigns.Answer(9, campaigns.pending.size() - 1);
        EXPECT_EQ(changes.back(), Counted(ActivityType::Campaigns, 9)) << "the answer in hand is not shown";
    }

    // A change to another type is no reason to ask.
    const int askedAt = manager->ReportsSoFar();
    manager->SetActivityChanged(ActivityType::Contests);
    const qsizetype before = asked();
    manager->RefreshActivityWith(ActivityType::Campaigns, 3, askedAt);
    EXPECT_EQ(asked(), before);
    EXPECT_EQ(changes.back(), Counted(ActivityType::Campaigns, 3));

    // A count stored meanwhile is newer than the answer in hand: it stands in for it, and nothing is asked.
    const int storedAfter = manager->ReportsSoFar();
    // With true, the same call is among the reports above that make the source ask again. With
    // false, the stored 5 is taken as current and the 3 in hand is dropped.
    manager->SetActivity(ActivityType::Campaigns, 5, false);
    manager->RefreshActivityWith(ActivityType::Campaigns, 3, storedAfter);
    EXPECT_EQ(asked(), before);
    EXPECT_EQ(Await(manager->GetRoosterCount(ActivityType::Campaigns, false, {})), 5);
    EXPECT_EQ(asked(), before);
}

TEST_F(ActivityManagerTest, TheNewestContestsFetchWinsAndAFailedOneKeepsTheLastGoodCount) {
    FakeSource& contests = sources[ActivityType::Contests];
    const auto older = manager->GetRoosterCount(ActivityType::Contests, true, {});
    const auto newer = manager->GetRoosterCount(ActivityType::Contests, true, {});
    // The second query is answered first. The late 9 for the first one is then neither kept nor
    // announced, and its reader gets no count at all.
    contests.Answer(2, 1);
    contests.Answer(9, 0);
    EXPECT_EQ(Await(newer), 2);
    EXPECT_EQ(Await(older), std::nullopt);
    EXPECT_EQ(changes, QList<Counted>{Counted(ActivityType::Contests, 2)});

    // The home screen marks contests stale: the kept count is offered until the next fetch begins.
    GlobalEventDispatcher::Dispatcher().Dispatch(Home::HomeScreenController::HomeScreenLoadedEvent());
    EXPECT_EQ(manager->GetCachedActivityCount(ActivityType::Contests), 2)
        << "a superseded answer is not kept";

    const auto failed = manager->GetRoosterCount(ActivityType::Contests, false, {});
    EXPECT_EQ(contests.asked.size(), 3) << "a stale count is fetched again";
    contests.Answer(std::nullopt, 2);
    // The failed fetch falls back to the last good 2. Nothing new is announced, and the type stays
    // marked, so the getter still offers the 2.
    EXPECT_EQ(Await(failed), 2);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(manager->GetCachedActivityCount(ActivityType::Contests), 2);

    // No second fetch starts while one runs.
    const auto running = manager->GetRoosterCount(ActivityType::Contests, true, {});
    // An adjustment with nothing cached would start a fetch, as it does for trades, but the one
    // already running stands in for it.
    manager->RefreshActivity(ActivityType::Contests, 0, false);
    EXPECT_EQ(contests.asked.size(), 4);
    contests.Answer(1, 3);
    EXPECT_EQ(Await(running), 1);

    // The fetch that took the count out of the cache is superseded, and the one after it fails.
    const auto superseded = manager->GetRoosterCount(ActivityType::Contests, true, {});
    const auto failing = manager->GetRoosterCount(ActivityType::Contests, true, {});
    // Index 5 is the newer fetch, which fails; index 4 is the older one, whose 6 comes too late
    // and is dropped. What remains is the 1 from before both.
    contests.Answer(std::nullopt, 5);
    contests.Answer(6, 4);
    EXPECT_EQ(Await(superseded), std::nullopt);
    EXPECT_EQ(Await(failing), 1) << "the last good count survives a superseded fetch";
    manager->SetActivityChanged(ActivityType::Contests);
    EXPECT_EQ(manager->GetCachedActivityCount(ActivityType::Contests), 1);
}

TEST_F(ActivityManagerTest, AFailedFeatureDropsTheCountAndRaisesNothing) {
    ActivityManager::SetCountSource(ActivityType::Mail,
                                    [](bool, CancellationToken) -> Task<std::optional<int>> {
                                        throw std::runtime_error("mail is down");
                                        // Never reached, but the co_return makes the lambda a
                                        // coroutine, so the exception ends up in the returned task
                                        // instead of leaving the call itself.
                                        co_return std::nullopt;
                                    });
    manager->SetActivity(ActivityType::Mail, 3, false);
    changes.clear();
    manager->RefreshActivity(ActivityType::Mail);
    StepFrames();
    // The refresh has no caller waiting for a result, so the failure ends there without an
    // announcement.
    EXPECT_TRUE(changes.isEmpty());
    // The stored 3 is gone, so this read asks the source, and here the exception does reach the
    // caller.
    EXPECT_THROW(Await(manager->GetRoosterCount(ActivityType::Mail, false, {})), std::runtime_error);

    CancellationSource gone;
    gone.Cancel();
    const auto cancelled = manager->GetRoosterCount(ActivityType::Trade, true, gone.Token());
    // The fake answers in spite of the cancelled token, so it is the manager that has to discard
    // the 4.
    sources[ActivityType::Trade].Answer(4);
    EXPECT_EQ(Await(cancelled), std::nullopt);
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(ActivityManagerTest, AnEndedSessionLeavesNoCountOfItsUserToTheNext) {
    manager->SetActivity(ActivityType::Mail, 3, false);
    const auto contests = manager->GetRoosterCount(ActivityType::Contests, true, {});
    sources[ActivityType::Contests].Answer(5);
    EXPECT_EQ(Await(contests), 5);
    // Left open across the sign-out, so that its answer arrives when the user it was asked for has
    // gone.
    const auto late = manager->GetRoosterCount(ActivityType::Campaigns, true, {});
    changes.clear();

    AuthorizationManager::SignedOut.RaiseGuarded();
    // Mail and contests held counts and are announced as 0. Campaigns had no count yet and are not
    // mentioned.
    EXPECT_EQ(changes.size(), 2);
    EXPECT_TRUE(changes.contains(Counted(ActivityType::Mail, 0)));
    EXPECT_TRUE(changes.contains(Counted(ActivityType::Contests, 0)));
    changes.clear();
    sources[ActivityType::Campaigns].Answer(4);
    EXPECT_EQ(Await(late), std::nullopt) << "a count asked for the user before is dropped";
    EXPECT_TRUE(changes.isEmpty());

    // Nothing is answered from the cache of the user before, nor offered again when the next query fails.
    EXPECT_EQ(Count(ActivityType::Mail, false), 7);
    const auto failed = manager->GetRoosterCount(ActivityType::Contests, true, {});
    sources[ActivityType::Contests].Answer(std::nullopt, 1);
    // A failed contests fetch normally falls back to the last good count, but the 5 belonged to
    // the previous user and must not come back.
    EXPECT_EQ(Await(failed), std::nullopt);
}

} // namespace
} // namespace Vexlin::Testing
