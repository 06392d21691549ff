/*
 * Checks how quality profiles, shadow presets and the mipmap settings turn into the values that
 * rendering uses. Build makes a manager from a fixed table of five profiles and two presets; the
 * tests initialize it, switch profiles or presets and read back the settings. The mipmap functions
 * are static and need no manager, only the stored minimum size, so those tests set it before they
 * ask.
 */
#include "core/performance/QualityManager.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/time/FrameLoop.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"

#include <QImage>

namespace Vexlin::Testing {
namespace {

class QualityManagerTest : public EngineTest {
protected:
    // The position in performanceProfiles is the index that SetProfile takes. Poor alone has a
    // target of 30 frames, which lets a test see from the frame rate that profile 0 was applied.
    Ref<QualityManager> Build() {
        return Instantiate<QualityManager>(R"(SceneObject { QualityManager {
            performanceProfiles: [
                QualityProfile { name: "Poor"; targetFrameRate: 30; qualityLevel: 0 },
                QualityProfile { name: "Low"; targetFrameRate: 60; qualityLevel: 1 },
                QualityProfile { name: "Medium"; targetFrameRate: 60; qualityLevel: 2 },
                QualityProfile { name: "Good"; targetFrameRate: 60; qualityLevel: 3 },
                QualityProfile { name: "Full"; targetFrameRate: 60; qualityLevel: 4 }
            ]
            shadowPresets: [
                ShadowQSettingsValues { name: "A"; quality: 1; cascades: 1; distance: 20 },
                ShadowQSettingsValues { name: "B"; quality: 2; cascades: 4; distance: 5 }
            ] } })");
    }

    static TexturePtr Picture(int width, int height) {
        QImage image(width, height, QImage::Format_RGBA8888);
        image.fill(Qt::white);
        return Texture::FromImage(image);
    }
};

TEST_F(QualityManagerTest, StartsWithTheBestProfileAndIgnoresIndicesOutsideTheTable) {
    UseSettings("");
    const Ref<QualityManager> quality = Build();
    quality->Initialize();
    EXPECT_TRUE(WasLogged("[Quality Manager] Full Mode Configured, level=4"));
    EXPECT_EQ(quality->CurrentProfile(), 4);

    quality->SetProfile(0);
    EXPECT_EQ(FrameLoop::TargetFrameRate(), 30);
    // With five profiles the valid indices are 0 to 4, so 5 is just past the end and -1 just
    // before the start. Both leave profile 0 in place.
    for (const int outside : {5, -1}) {
        quality->SetProfile(outside);
        EXPECT_EQ(quality->CurrentProfile(), 0);
    }
}

TEST_F(QualityManagerTest, ShadowPresetsOnlyLowerTheProfileAndReplaceEachOther) {
    UseSettings("[Performance]\nDefaultPerformanceProfileIndex = 4");
    const Ref<QualityManager> quality = Build();
    quality->Initialize();
    // Kept for the last check, and required to exceed 20, since otherwise preset A would have
    // nothing to lower.
    const float fullDistance = quality->Settings().shadows.distance;
    ASSERT_GT(fullDistance, 20);

    EXPECT_TRUE(quality->SetPreset(PresetType::Shadows, "A"));
    EXPECT_EQ(quality->Settings().shadows.distance, 20);
    EXPECT_EQ(quality->Settings().shadows.quality, 1);

    // B asks for quality 2, but A has already brought it down to 1 and a preset takes the lower
    // value, so 1 remains. The distance does fall, from 20 to 5.
    EXPECT_TRUE(quality->SetPreset(PresetType::Shadows, "B"));
    EXPECT_EQ(quality->Settings().shadows.distance, 5);
    EXPECT_EQ(quality->Settings().shadows.quality, 1) << "A's effect stays until the next profile";
    EXPECT_FALSE(quality->SetPreset(PresetType::Shadows, "C"));

    quality->SetProfile(1);
    EXPECT_EQ(quality->Settings().shadows.distance, 5) << "the active preset is laid over the new profile";
    // Clearing comes before the switch to profile 4, because a preset that is still active would
    // be laid over that profile too and hold the distance at 5.
    quality->ClearPresetsByType(PresetType::Shadows);
    quality->SetProfile(4);
    EXPECT_EQ(quality->Settings().shadows.distance, fullDistance);
}

TEST_F(QualityManagerTest, TheMipmapFloorIsTheShorterSideDividedByTheMinimumSize) {
    // The level is the whole quotient less one: 300 x 1024 over 256 gives 1 and so level 0, while
    // 1024 x 2048 gives 4 and so level 3. A minimum of 0 or -1 yields -1, as a null texture does.
    const std::vector<std::tuple<QString, int, int, int>> cases{
        {"256", 256, 256, 0},   {"256", 300, 1024, 0},  {"256", 512, 512, 1}, {"256", 1024, 2048, 3},
        {"256", 2048, 2048, 7}, {"-1", 2048, 2048, -1}, {"0", 2048, 2048, -1}};
    for (const auto& [minimum, width, height, level] : cases) {
        UseSettings("[Performance]\nMinMipmapSize = " + minimum);
        EXPECT_EQ(QualityManager::GetMinTextureMipmapLevel(Picture(width, height)), level)
            << width << " x " << height << " over " << minimum.toStdString();
    }
    EXPECT_EQ(QualityManager::GetMinTextureMipmapLevel(nullptr), -1);
}

TEST_F(QualityManagerTest, TheMipmapRuleTurnsAPicturesMipmapsOnAndALiveOnesOffWhenSmall) {
    UseSettings("[Performance]\nMinMipmapSize = 256");
    struct Case {
        bool live;
        int side;
        bool before;
        bool after;
    };
    // The two kinds differ at side 128 with mipmaps on: a picture keeps them, a live texture loses
    // them. At 512 both end with mipmaps, whatever they had before.
    const std::vector<Case> cases{{false, 512, false, true}, {false, 128, false, false},
                                  {false, 512, true, true},  {false, 128, true, true},
                                  {true, 512, false, true},  {true, 128, true, false}};
    for (const auto& [live, side, before, after] : cases) {
        const TexturePtr texture =
            live ? std::make_shared<RenderTexture>(QSize(side, side)) : Picture(side, side);
        texture->SetMipmaps(before);
        int changes = 0;
        // Connected after SetMipmaps, so the count holds just the changes that the rule itself
        // makes.
        QObject::connect(texture.get(), &Texture::Changed, [&changes] { ++changes; });
        QualityManager::SetTextureMipmaps(texture);
        EXPECT_EQ(texture->HasMipmaps(), after) << (live ? "live " : "") << side << " with " << before;
        // A picture that keeps what it has is not redrawn by those who show it.
        if (!live && before) {
            EXPECT_EQ(changes, 0) << side;
        }
    }
    QualityManager::SetTextureMipmaps(nullptr);
}

} // namespace
} // namespace Vexlin::Testing
