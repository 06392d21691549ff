#include "core/assets/TextureManager.h"

#include "core/config/URLs.h"
#include "core/images/DiskCacheManager.h"
#include "core/images/MemoryCacheManager.h"
#include "platform/device/Device.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

struct TextureSlots : ServerTest {
    TextureSlots() {
        Device::Override().memoryMegabytes = 1900;
        Await(MemoryCacheManager::Create()->StartupAsync());
        Await(DiskCacheManager::Create()->StartupAsync());
        Await(TextureManager::Create()->StartupAsync());
    }

    ~TextureSlots() override { Device::Override().memoryMegabytes = 0; }

    static QString Url(const QString& name) { return URLs::GetNewsThumbnailImageSqrUrl(name); }
    std::size_t Asked(const QString& name) {
        return sandbox.Requests("assets://images/news/" + name + "_t.jpg").size();
    }
};

TEST_F(TextureSlots, ADeviceWithLittleMemoryFetchesTwoAtATime) {
    for (const char* name : {"first", "second"}) {
        sandbox.HoldNext(QString("assets://images/news/") + name + "_t.jpg");
    }
    TextureManager& textures = *TextureManager::Instance();
    const auto first = textures.FetchTextureAsync(Url("first"));
    const auto second = textures.FetchTextureAsync(Url("second"));
    const auto third = textures.FetchTextureAsync(Url("third"));
    StepUntilHeld(2);
    StepTime(1s);
    EXPECT_EQ(Asked("third"), 0u);
    EXPECT_TRUE(third.IsRunning());

    sandbox.ReleaseAnswers();
    EXPECT_TRUE(Await(third).Texture);
    EXPECT_TRUE(first.Result().Texture);
    EXPECT_TRUE(second.Result().Texture);
    EXPECT_EQ(Asked("third"), 1u);
}

TEST_F(TextureSlots, ASecondUseOfAPictureTakesNoSlot) {
    for (const char* name : {"first", "second"}) {
        sandbox.HoldNext(QString("assets://images/news/") + name + "_t.jpg");
    }
    TextureManager& textures = *TextureManager::Instance();
    const auto first = textures.FetchTextureAsync(Url("first"));
    const auto again = textures.FetchTextureAsync(Url("first"));
    const auto second = textures.FetchTextureAsync(Url("second"));
    // Both slots download: the repeat joined the first one's download instead of holding a slot.
    StepUntilHeld(2);
    EXPECT_EQ(Asked("first"), 1u);

    sandbox.ReleaseAnswers();
    const TexturePtr shown = Await(first).Texture;
    ASSERT_TRUE(shown);
    EXPECT_EQ(Await(again).Texture, shown);
    EXPECT_TRUE(Await(second).Texture);

    // While both slots wait on downloads of their own, a picture already held comes at once.
    for (const char* name : {"third", "fourth"}) {
        sandbox.HoldNext(QString("assets://images/news/") + name + "_t.jpg");
    }
    const auto third = textures.FetchTextureAsync(Url("third"));
    const auto fourth = textures.FetchTextureAsync(Url("fourth"));
    StepUntilHeld(2);
    const auto held = textures.FetchTextureAsync(Url("first"));
    EXPECT_EQ(Await(held).Texture, shown);
    EXPECT_TRUE(third.IsRunning());
    sandbox.ReleaseAnswers();
    EXPECT_TRUE(Await(third).Texture);
    EXPECT_TRUE(Await(fourth).Texture);
    EXPECT_EQ(Asked("first"), 1u);
}

} // namespace
} // namespace Vexlin::Testing
