#include "engine/controls/Slider.h"
#include "features/settings/presentation/obsolete/ObsoleteWidgets.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using Settings::AppSettingToggleItem;
using ObsoleteSwitch = EngineTest;

// A switch drawn only as a knob has no tap target and no foil: it still wakes, and its knob follows it.
TEST_F(ObsoleteSwitch, ASwitchWithOnlyItsKnobStillFollowsWhatItIsSet) {
    const Ref<SceneObject> row = Instantiate(R"(Item {
        width: 200; height: 40
        AppSettingToggleItem { slider: knob }
        Slider { id: knob; anchors.fill: parent; minValue: 0; maxValue: 1 }
    })");
    StepFrames();
    const Ref<AppSettingToggleItem> toggle = row->GetComponentInChildren<AppSettingToggleItem>();
    const Ref<Slider> knob = row->GetComponentInChildren<Slider>();
    ASSERT_TRUE(toggle && knob);
    toggle->SetToggle(false, true);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(knob->GetValue(), 0);
    EXPECT_TRUE(toggle->Toggle());
    EXPECT_EQ(knob->GetValue(), 1);
}

} // namespace
} // namespace Vexlin::Testing
