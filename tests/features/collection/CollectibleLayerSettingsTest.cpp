/*
 * Checks that the enabled overlay layers are kept in PlayerPrefs under FlagsEnabled as an array of
 * layer numbers, and that the list's length decides whether the flags count as on. The tests
 * compare what a CollectibleLayerSettings reports with the stored text. FlagsEnabledTypes is
 * static, so an edit to it outlives the object that made it.
 */
#include "features/collection/business/CollectibleLayerSettings.h"

#include "platform/storage/PlayerPrefs.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using Collection::CollectibleLayerSettings;
using LayerType = DisplayableItems::LayerType;

class CardFlags : public EngineTest {};

TEST_F(CardFlags, FirstRunShowsEveryOverlayAndSwitchingOffSurvivesARestart) {
    CollectibleLayerSettings settings;
    EXPECT_EQ(settings.GetCollectibleLayerTypes().size(), 10);
    EXPECT_FALSE(settings.GetCollectibleLayerTypes().contains(LayerType::Highlight));
    EXPECT_TRUE(settings.GetAllFlagsEnabled());

    settings.SetAllFlagsEnabled(false);
    EXPECT_EQ(PlayerPrefs::GetString("FlagsEnabled"), "[5,6]");
    EXPECT_EQ(settings.GetCollectibleLayerTypes(),
              (QList<LayerType>{LayerType::Selection, LayerType::Remove}));

    CollectibleLayerSettings restarted;
    EXPECT_FALSE(restarted.GetAllFlagsEnabled());
    restarted.SetAllFlagsEnabled(true);
    // The order is the list's own, not numeric: 8 stands between 4 and 5.
    EXPECT_EQ(PlayerPrefs::GetString("FlagsEnabled"), "[0,1,2,3,4,8,5,9,10,6]");

    ExpectProblem("Trying to save a list of layer settings that is null");
    restarted.SaveCollectibleLayerTypes(std::nullopt);
    EXPECT_TRUE(restarted.GetAllFlagsEnabled());
}

TEST_F(CardFlags, StoredListsCountAsOnFromThreeEntriesAndBadTextMeansAll) {
    const struct {
        const char* stored;
        int count;
        bool on;
    } cases[] = {
        {"[0,1]", 2, false},
        {"[3]", 1, false},
        {"[0,1,2]", 3, true},
        {"", 10, true},
        {"not json", 10, true},
        {"{\"a\":1}", 10, true},
        {"[0,99,-1,1.5,\"2\",4,7]", 3, true},
    };
    // Text that holds no array falls back to all ten types. The last row keeps 3 of its 7 entries,
    // which fits 0, 4 and 7 staying while 99, -1, 1.5 and the quoted 2 drop out.
    for (const auto& sample : cases) {
        PlayerPrefs::SetString("FlagsEnabled", sample.stored);
        CollectibleLayerSettings settings;
        EXPECT_EQ(settings.GetCollectibleLayerTypes().size(), sample.count) << sample.stored;
        EXPECT_EQ(settings.GetAllFlagsEnabled(), sample.on) << sample.stored;
    }
}

TEST_F(CardFlags, AddingAndRemovingATypeChangesTheFullListAndSavesOnlyWhileOn) {
    // The calls below edit the static list, so without this copy put back at the end, the
    // first-run test would find Highlight in it if it ran later in the same process.
    const QList<LayerType> original = CollectibleLayerSettings::FlagsEnabledTypes;
    CollectibleLayerSettings settings;
    settings.RemoveEnabledType(LayerType::Boost);
    EXPECT_FALSE(settings.GetCollectibleLayerTypes().contains(LayerType::Boost));
    EXPECT_EQ(PlayerPrefs::GetString("FlagsEnabled"), "[0,1,2,3,8,5,9,10,6]");

    settings.SetAllFlagsEnabled(false);
    settings.AddEnabledType(LayerType::Highlight);
    EXPECT_TRUE(CollectibleLayerSettings::FlagsEnabledTypes.contains(LayerType::Highlight));
    EXPECT_EQ(PlayerPrefs::GetString("FlagsEnabled"), "[5,6]");
    CollectibleLayerSettings::FlagsEnabledTypes = original;
}

} // namespace
} // namespace Vexlin::Testing
