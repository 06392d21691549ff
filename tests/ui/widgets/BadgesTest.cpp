/*
 * Builds a number badge in a scene, feeds it counts from a fake source and reads back the number's
 * text, or "hidden" once the badge is inactive. Counts reach a badge in two ways, as answers to
 * GetRoosterCount and as ActivityCountChanged events, and the tests cover both. The fixture keeps
 * the fake in an optional, so that a test can also take the source away. Tests whose badge asks
 * for its own count step frames after building the scene and before reading it.
 */
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/typography/TextItem.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/widgets/badges/ActivityCountSource.h"
#include "ui/widgets/badges/ActivityPip.h"
#include "ui/widgets/badges/ActivityRooster.h"
#include "ui/widgets/badges/RoosterItem.h"

namespace Vexlin {
namespace {

/// Counts that the test sets, and answers that it may keep back.
class FakeCounts : public ActivityCountSource {
public:
    Task<std::optional<int>> GetRoosterCount(ActivityType type, bool refresh, CancellationToken) override {
        // Noted before the answer is chosen, so that questions whose answers are held back are
        // counted too.
        refreshes.append(refresh);
        if (holdAnswers) {
            return held.emplace_back().GetTask();
        }
        // A type that the test has not set gives an empty optional, because QHash::value falls
        // back to a default-constructed one. It is not the same answer as 0.
        return Task<std::optional<int>>::Completed(counts.value(type));
    }

    QHash<ActivityType, std::optional<int>> counts;
    QList<bool> refreshes;
    bool holdAnswers = false;
    std::vector<TaskCompletionSource<std::optional<int>>> held;
};

class BadgesTest : public Testing::EngineTest {
protected:
    /// A number that hides, and beside it what drives it.
    Ref<SceneObject> MakeBadge(const QString& driver = {}) {
        return Instantiate("Item { " + driver + R"(
            Item {
                id: badge
                objectName: "Badge"
                RoosterItem { numberText: number }
                Text { id: number }
            }
        })");
    }

    static QString Shown(const Ref<SceneObject>& holder) {
        const Ref<SceneObject> badge = holder->Find("Badge");
        return badge->IsActive() ? badge->GetComponentInChildren<TextItem>()->Text() : QString("hidden");
    }

    std::optional<FakeCounts> source{std::in_place};
    // Refers into the optional, so it dangles once a test resets `source`; such a test must use a
    // fake of its own from then on.
    FakeCounts& counts = *source;
};

TEST_F(BadgesTest, AnItemShowsUpToThreeAndHidesAtNothing) {
    const Ref<SceneObject> holder = MakeBadge();
    const Ref<RoosterItem> item = holder->GetComponentInChildren<RoosterItem>();
    // Three is the last count shown as it is: 4 and 12 both read "3+". A negative count hides the
    // badge just as 0 does.
    const std::vector<std::pair<int, QString>> cases = {{0, "hidden"}, {1, "1"},   {3, "3"},
                                                        {4, "3+"},     {12, "3+"}, {-2, "hidden"}};
    for (const auto& [count, shown] : cases) {
        item->SetRoosterCount(count);
        EXPECT_EQ(Shown(holder), shown) << count;
    }
}

TEST_F(BadgesTest, ABadgeAsksOnlyWhenItMustAndFollowsChanges) {
    counts.counts = {{ActivityType::Mail, 2}, {ActivityType::Trade, 5}};
    const Ref<SceneObject> holder =
        MakeBadge("CachedActivityRooster { roosterItem: badge; roosterType: ActivityType.Mail }");
    const Ref<ActivityRooster> rooster = holder->GetComponent<ActivityRooster>();
    StepFrames(1);
    EXPECT_EQ(Shown(holder), "2");

    // Setting the same type again without a refresh asks nothing, so the list still holds the
    // single question from the start.
    rooster->SetRoosterType(ActivityType::Mail, false);
    EXPECT_EQ(counts.refreshes, QList<bool>({false}));
    rooster->SetRoosterType(ActivityType::Mail, true);
    rooster->SetRoosterType(ActivityType::Trade, false);
    EXPECT_EQ(counts.refreshes, QList<bool>({false, true, false}));
    EXPECT_EQ(Shown(holder), "3+");

    // The badge now follows Trade, so a change to Mail must leave its "3+" alone.
    counts.ActivityCountChanged.Raise(ActivityType::Mail, 1);
    EXPECT_EQ(Shown(holder), "3+");
    counts.ActivityCountChanged.Raise(ActivityType::Trade, 1);
    EXPECT_EQ(Shown(holder), "1");
    holder->SetActive(false);
    // Raised while the badge is inactive, so the 2 must not turn up once it is active again.
    counts.ActivityCountChanged.Raise(ActivityType::Trade, 2);
    holder->SetActive(true);
    EXPECT_NE(Shown(holder), "2");
}

TEST_F(BadgesTest, AnOlderAnswerNeverOverwritesANewerOne) {
    counts.holdAnswers = true;
    const Ref<SceneObject> holder =
        MakeBadge("ForceRefreshActivityRooster { roosterItem: badge; roosterType: ActivityType.Trade }");
    StepFrames(1);
    const Ref<ActivityRooster> rooster = holder->GetComponent<ActivityRooster>();
    rooster->UpdateCount();
    ASSERT_EQ(counts.held.size(), 2U);

    // The second question is answered first, and its 4 shows as "3+". The empty answer to the
    // first question then comes too late and must not hide the number.
    counts.held[1].TrySetResult(4);
    counts.held[0].TrySetResult(std::nullopt);
    EXPECT_EQ(Shown(holder), "3+");
    EXPECT_EQ(counts.refreshes, QList<bool>({true, true}));
}

TEST_F(BadgesTest, APipAddsItsTypesUpAndWaitsForTheCounts) {
    source.reset();
    std::optional<FakeCounts> late;
    const Ref<SceneObject> holder = MakeBadge("ActivityPip { roosterItem: badge; types: [7, 2] }");
    StepFrames(3);
    EXPECT_EQ(Shown(holder), "hidden");

    late.emplace();
    // Mail gives 2 and Trade has no count yet, so the sum is 2. The event then brings Trade to 1
    // and the sum to 3, while Claim is not among the pip's types and its 9 adds nothing.
    late->counts = {{ActivityType::Mail, 2}};
    StepFrames(2);
    EXPECT_EQ(Shown(holder), "2");
    late->ActivityCountChanged.Raise(ActivityType::Trade, 1);
    EXPECT_EQ(Shown(holder), "3");
    late->ActivityCountChanged.Raise(ActivityType::Claim, 9);
    EXPECT_EQ(Shown(holder), "3");

    // Each round could leave a listener behind if turning off did not undo what turning on did;
    // the check after Destroy would then still find one.
    for (int round = 0; round < 3; ++round) {
        holder->SetActive(false);
        holder->SetActive(true);
    }
    StepFrames(2);
    Destroy(holder);
    StepFrames(1);
    late->ActivityCountChanged.Raise(ActivityType::Mail, 3);
    EXPECT_FALSE(late->ActivityCountChanged.HasListeners());
}

} // namespace
} // namespace Vexlin
