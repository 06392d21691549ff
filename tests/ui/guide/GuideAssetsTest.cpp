/*
 * Checks that guide steps and scripts load by name, and that a step builds fresh tooltip data from
 * its own settings whenever it is asked. Steps are shared between holders, so a change made
 * through one reference is seen through the others, while data already built keeps its state.
 * Button actions are set on the step first and reach the buttons as the data is built.
 */
#include "ui/guide/GuideAssets.h"
#include "core/localization/I2Loc.h"
#include "tests/support/app/Journey.h"
#include "ui/guide/GuideScriptSO.h"

namespace Vexlin::Testing {
namespace {

using namespace Guide;

class GuideAssetsTest : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        LaunchBare();
    }

    // The probe step has its buttons in the second block. The cast gives null for a block of
    // another type, and at(1) needs at least two blocks.
    static Ref<TooltipButtonBlockData> Buttons(const TooltipData& data) {
        return qobject_cast<TooltipButtonBlockData*>(data.GenerationData.at(1).BlockData.Get());
    }
};

TEST_F(GuideAssetsTest, EveryHolderOfAStepSharesItAndEveryEditionHasItsScripts) {
    const Ref<GuideBlueprintSO> step = GuideAssets::Step("ProbeButtonsStep");
    ASSERT_TRUE(step);
    // The short name and the full path lead to the same object, not to two equal ones.
    EXPECT_EQ(GuideAssets::Step("Guides/Steps/ProbeButtonsStep"), step);

    for (const char* app : {"Zezezuve", "Halcyra", "Ostrel", "Zarora", "Soccer", "Vesk", "Brask", "Kestel",
                            "Tavion", "Lumaro", "Quennel"}) {
        for (const char* type : {"FTUE", "FTUEQA", "InspectMode", "Notification", "Trade"}) {
            const QString title = QString(app) + type;
            const Ref<GuideScriptSO> script = GuideAssets::Script(GuideAssets::ScriptFolder + title);
            ASSERT_TRUE(script) << title.toStdString();
            // The QA scripts have the type of the plain ones: "FTUEQA" becomes "FTUE", and the
            // other names have no "QA" to remove.
            EXPECT_EQ(script->Type(), QString(type).remove("QA"));
            EXPECT_FALSE(script->Substeps().isEmpty());
        }
    }
    const Ref<GuideScriptSO> first = GuideAssets::Script("Guides/ZezezuveFTUE");
    EXPECT_EQ(first->Substeps(), GuideAssets::Script("Guides/HalcyraFTUEQA")->Substeps())
        << "the editions share the first-time guide's steps";
    EXPECT_EQ(first->Substeps().size(), 5);
    EXPECT_TRUE(GuideAssets::Script("Guides/ZezezuveCollectionImprovements"));
}

TEST_F(GuideAssetsTest, AStepBuildsItsTooltipAfreshEachTime) {
    const Ref<GuideBlueprintSO> step = GuideAssets::Step("ProbeButtonsStep");
    EXPECT_EQ(step->TooltipTitle(), std::nullopt) << "an empty term gives no title";
    EXPECT_EQ(step->TooltipSubtitle(), I2Loc::Get("Common/Ok"));
    EXPECT_FALSE(step->HasHeaderView()) << "a view block without a view";
    EXPECT_TRUE(GuideAssets::Step("ProbeHeaderStep")->HasHeaderView());

    const std::unique_ptr<TrackerTooltipData> tracked = step->TooltipData();
    EXPECT_FALSE(tracked->showTail);
    EXPECT_TRUE(tracked->showArrow);
    // The step does not know what it will point at, so the target is still empty in the data it
    // gives.
    EXPECT_FALSE(tracked->rectTransform);

    // A tooltip that shows keeps the modes it was shown with; the step's later tooltips lack the removed one.
    const std::unique_ptr<TooltipDisplaySettings> before = step->TooltipDisplaySettings();
    step->RemoveCloseMode(CloseMode::TapAnywhere);
    const std::unique_ptr<TooltipDisplaySettings> after = step->TooltipDisplaySettings();
    EXPECT_TRUE(before->CloseModeEnabled(CloseMode::TapAnywhere));
    EXPECT_FALSE(after->CloseModeEnabled(CloseMode::TapAnywhere));
    EXPECT_TRUE(after->CloseModeEnabled(CloseMode::ForceInteraction));
    EXPECT_EQ(after->DisplayTime(), 2);
    EXPECT_TRUE(after->CloseText().isEmpty());
    EXPECT_EQ(GuideAssets::Step("ProbeHeaderStep")->TooltipDisplaySettings()->CloseText(),
              I2Loc::Get("Common/Ok"));
}

TEST_F(GuideAssetsTest, ButtonActionsGoToTheButtonsInOrderAsFarAsBoth) {
    const Ref<GuideBlueprintSO> step = GuideAssets::Step("ProbeButtonsStep");
    QStringList pressed;
    const Lifetime test = Lifetime::Forever();
    // The actions must be in place before GetData, which hands them to the buttons.
    step->ButtonActions = {{test, [&] { pressed << "first"; }}, {test, [&] { pressed << "second"; }}};
    const TooltipData data = step->GetData();
    ASSERT_EQ(data.GenerationData.size(), 3);
    const Ref<TooltipButtonBlockData> buttons = Buttons(data);
    // There are three buttons and two actions, so the last click does nothing and `pressed` holds
    // two entries.
    for (const Ref<TooltipButtonData>& button : buttons->buttonData) {
        button->Click();
    }
    EXPECT_EQ(pressed, QStringList({"first", "second"}));

    // More actions than buttons: the last has none to go to.
    pressed.clear();
    step->ButtonActions = {{test, [&] { pressed << "a"; }},
                           {test, [&] { pressed << "b"; }},
                           {test, [&] { pressed << "c"; }},
                           {test, [&] { pressed << "d"; }}};
    // The data is built again to take up the new actions. The third button gets the third action,
    // "c", and "d" is left over.
    Buttons(step->GetData())->buttonData[2]->Click();
    EXPECT_EQ(pressed, QStringList({"c"}));
    // The step is shared and can outlive this test, while its actions refer to the local
    // `pressed`, so they must be gone before the test returns.
    step->ButtonActions.clear();
}

} // namespace
} // namespace Vexlin::Testing
