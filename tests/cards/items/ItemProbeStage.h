/*
 * Shows a small item family on screen so that tests can work with live probe items. SetUp loads a
 * scene that declares a layer factory and the probe factory, then keeps a reference to the latter
 * for derived tests. The running edition's app string is filled in for %1, so the layer templates
 * apply to whichever edition is under test.
 */
#pragma once

#include "core/config/GameConfig.h"
#include "tests/cards/items/ItemProbes.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Testing {

/// Probe items on screen: the running edition's overlay layers, and a probe factory whose one look has a
/// front face.
class ItemProbeStage : public ToolkitTest {
protected:
    // The probe model returns an empty UITemplateId, so "probe" is named here as the default. The
    // "UIFront"/"0" pair matches the model's front sub-template; "UIBack" has no entry.
    void SetUp() override {
        Show(QString(R"(
            Item {
                anchors.fill: parent
                DisplayableItemLayerFactory {
                    appTemplateGroups: [LayerAppTemplateGroup { app: "%1"; templateGroup: DisplayableItemLayers {} }]
                }
                ItemProbeFactory {
                    defaultUiTemplateId: "probe"
                    commonTemplateGroup: TemplateGroup {
                        uiControllerRoot: "ItemProbeControllerTemplate"
                        uiTemplates: [Template { templateId: "probe"; normalView: "ItemProbeViewTemplate" }]
                        subTemplates: [SubTemplateGroup { key: "UIFront"; templates: [Template { templateId: "0"; normalView: "ItemProbeFaceTemplate" }] }]
                    }
                }
            })")
                 .arg(GameConfig::AppString()));
        // Fetched after Show, because the scene above is what declares the factory.
        factory = ItemProbeFactory::Instance();
    }

    Ref<ItemProbeFactory> factory;
};

} // namespace Vexlin::Testing
