/*
 * Checks that a campaign frame returns the pictures it fetches, exactly once and under the right
 * address. Init takes theme data, fetches the picture at its address and puts it on the mesh's
 * material; a later Init or the end of the frame gives it up. The tests watch this from two sides:
 * the material shows what is displayed, and the texture services show who still holds a picture.
 * The caches and the texture manager must be started before the first Init.
 */
#include "core/assets/TextureManager.h"
#include "core/config/URLs.h"
#include "core/images/DiskCacheManager.h"
#include "core/images/MemoryCacheManager.h"
#include "core/images/TextureService.h"
#include "engine/rendering/Material.h"
#include "engine/space/Renderer.h"
#include "features/redemption/business/RedemptionThemes.h"
#include "features/redemption/presentation/themes/ThemeCelebrationSequence.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Redemption;

/// A campaign tier's frame with a picture of its own, on the sandbox's pictures.
class ThemeFrameTest : public ServerTest {
protected:
    // Each startup is awaited in turn, caches first, so the texture manager starts with both of
    // them ready.
    ThemeFrameTest() {
        Await(MemoryCacheManager::Create()->StartupAsync());
        Await(DiskCacheManager::Create()->StartupAsync());
        Await(textures->StartupAsync());
        frame = Instantiate(R"(
            Item {
                MeshObject { id: mesh; objectName: "Mesh"; materials: Material {} }
                CampaignCelebrationView { meshRenderer: mesh }
            })");
        view = frame->GetComponentInChildren<CampaignCelebrationView>();
        material = frame->FindDescendant("Mesh")->GetComponent<Renderer>()->GetMaterial();
    }

    // An empty address stands for a tier without a picture.
    static ThemeDataPtr Campaign(const QString& imageUrl, int tier) {
        return std::make_shared<CampaignThemeData>("campaign", imageUrl, tier, false);
    }

    SingletonRef<TextureManager> textures = TextureManager::Create();
    const QString url = URLs::GetNewsThumbnailImageSqrUrl("opening");
    Ref<SceneObject> frame;
    Ref<CampaignCelebrationView> view;
    Ref<Material> material;
};

TEST_F(ThemeFrameTest, APictureIsHandedBackOnceWhateverTheFrameShowsAfterIt) {
    // The test holds the picture as well, so that the frame's hand-back leaves it shared.
    const TexturePtr held = Await(textures->FetchTextureAsync(url)).Texture;
    ASSERT_TRUE(held);
    ASSERT_TRUE(Await(view->Init(Campaign(url, 2), {})));
    EXPECT_EQ(material->MainTexture(), held);

    // The picture has two holds here, the test's and the frame's. This Init gives up the frame's,
    // and the Destroy below must not give up another, or the test's own hold would be lost.
    ASSERT_TRUE(Await(view->Init(Campaign("", 3), {})));
    EXPECT_FALSE(material->MainTexture()) << "a tier without a picture shows none of the tier before";
    Destroy(frame);
    StepFrames();

    const TexturePtr again = Await(textures->FetchTextureAsync(url)).Texture;
    EXPECT_EQ(again, held) << "the test's own hold was not handed back by the frame";
    // The test fetched the picture twice, so it frees it twice.
    textures->FreeTexture(url, again);
    textures->FreeTexture(url, held);
}

TEST_F(ThemeFrameTest, APictureStillComingWhenTheFrameMovesOnIsHandedBackUnderItsOwnAddressAndNotShown) {
    const QString coming = URLs::GetNewsThumbnailImageSqrUrl("closing");
    // The task is deliberately not awaited: the second Init has to overtake it while its picture
    // is still loading.
    const Task<bool> first = view->Init(Campaign(coming, 2), {});
    ASSERT_FALSE(first.IsCompleted()) << "the picture has to be on its way";
    ASSERT_TRUE(Await(view->Init(Campaign("", 3), {})));
    // The overtaken call still completes with true; being replaced does not count as a failure.
    EXPECT_TRUE(Await(first));
    StepFrames(2);
    EXPECT_FALSE(material->MainTexture()) << "the tier without a picture shows none of the one before";
    EXPECT_FALSE(TextureService::Instance()->SharesFetch(coming, true))
        << "nothing holds on to the picture that came too late";

    // Here the frame is destroyed during the fetch, with no later Init to take over, so the
    // clean-up has to come from the frame's end.
    const Task<bool> third = view->Init(Campaign(url, 4), {});
    Destroy(frame);
    StepFrames(3);
    EXPECT_FALSE(TextureService::Instance()->SharesFetch(url, true))
        << "a fetch given up as the frame ends leaves no use of its picture behind";
}

} // namespace
} // namespace Vexlin::Testing
