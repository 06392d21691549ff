/*
 * Plays one video through the installed VideoCache while the sandbox server fails, answers with
 * text, and then delivers. Each Load points the same player at the address and waits until it is
 * prepared or reports an error.
 */
#include "core/caching/VideoCache.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

class VideoCacheTest : public ServerTest {
protected:
    static constexpr auto Endpoint = "assets://videos/news/final.mp4";

    VideoCacheTest() {
        VideoCache::Install();
        player->ErrorReceived.Add(player.Get(), [this] { hasFailed = true; });
    }

    bool Load() {
        hasFailed = false;
        player->SetUrl("https://zezezuve.assets.vexlin.test/videos/news/final.mp4");
        player->Prepare();
        // Waiting for either outcome keeps a failed load from running into the time limit.
        return StepUntil([this] { return hasFailed || player->IsPrepared(); }) && !hasFailed;
    }

    Ref<VideoPlayer> player = Instantiate<VideoPlayer>("Item { VideoPlayer {} }");
    bool hasFailed = false;
};

TEST_F(VideoCacheTest, AVideoIsFetchedUntilItPlaysAndThenNoMore) {
    AllowProblem("Error:");
    sandbox.FailNext(Endpoint);
    EXPECT_FALSE(Load());
    sandbox.AnswerNext(Endpoint, "Please sign in to this network");
    EXPECT_FALSE(Load());

    EXPECT_TRUE(Load());
    EXPECT_TRUE(Load());

    EXPECT_NEAR(player->Length(), 2, 0.1);
    // Four loads made three requests: the two failures were not kept, and the fourth load used the
    // third's file.
    EXPECT_EQ(sandbox.Requests(Endpoint).size(), 3U);
}

} // namespace
} // namespace Vexlin::Testing
