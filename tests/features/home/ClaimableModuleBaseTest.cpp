#include "tests/features/home/ProbeModule.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Testing {
namespace {

class ClaimableModuleBaseTest : public ToolkitTest {
protected:
    ~ClaimableModuleBaseTest() override { ProbeModule::flag = FeatureState::On; }

    void ShowModule(bool withOverlay) {
        Show(QString(R"(
            Item { objectName: "module"
                ProbeModule { content: content; emptyRoot: empty; %1 }
                Item { id: content; objectName: "content" }
                Item { id: empty; objectName: "empty" }
                Item { id: overlay; objectName: "overlay" }
            })")
                 .arg(withOverlay ? "disabledRoot: overlay" : ""));
        module = Named<ProbeModule>("module");
    }

    bool Shown(const QString& name) const { return Named(name)->IsActive(); }

    Ref<ProbeModule> module;
};

TEST_F(ClaimableModuleBaseTest, TheFlagChoosesContentOverlayOrNothing) {
    struct Case {
        FeatureState state;
        bool withOverlay;
        bool module, content, overlay;
    };
    for (const Case& c : {
             Case{FeatureState::On, true, true, true, false},
             Case{FeatureState::TempOff, true, true, false, true},
             Case{FeatureState::TempOff, false, false, false, true},
             Case{FeatureState::Off, true, false, false, false},
         }) {
        ProbeModule::flag = c.state;
        ShowModule(c.withOverlay);
        const QString label = QString("%1 %2").arg(int(c.state)).arg(c.withOverlay);
        EXPECT_EQ(module->CurrentFeatureState(), c.state) << label.toStdString();
        EXPECT_EQ(Shown("module"), c.module) << label.toStdString();
        EXPECT_EQ(Shown("content"), c.content) << label.toStdString();
        if (c.withOverlay) {
            EXPECT_EQ(Shown("overlay"), c.overlay) << label.toStdString();
        }
        EXPECT_FALSE(Shown("empty")) << "hidden when the module is made";
    }
}

TEST_F(ClaimableModuleBaseTest, AHiddenModuleStaysOffAndTheEmptyRootGoesWithTheFeature) {
    ShowModule(true);
    Named("empty")->SetActive(true);
    module->ApplyFeatureState(FeatureState::On);
    EXPECT_TRUE(Shown("empty")) << "the module's own business while the feature is on";
    module->ApplyFeatureState(FeatureState::TempOff);
    EXPECT_FALSE(Shown("empty"));

    module->hiddenByTest = true;
    module->ApplyFeatureState(FeatureState::On);
    EXPECT_FALSE(Shown("module"));
    EXPECT_TRUE(Shown("content"));
}

} // namespace
} // namespace Vexlin::Testing
