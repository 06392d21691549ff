/*
 * Builds small scenes from inline QML and checks the parts of card templates: render queues,
 * variant views, type icons, corner layout, pill widths and the focus action. A test finds a part
 * by its object name, calls it directly and reads the effect from a renderer, graphic, text or
 * light. In the queue tests one number travels downwards: a prefab adds its offset and hands the
 * sum to its layers, which add the offset of the renderer entry. Where a test resizes items, it
 * steps frames before it reads the new layout.
 */
#include "cards/effects/vfx/VfxView.h"
#include "cards/views/CollectibleLayer.h"
#include "cards/views/CollectibleLayerSubView.h"
#include "cards/views/CollectiblePrefabController.h"
#include "cards/views/CollectibleTypeOverlay.h"
#include "cards/views/CollectibleVariantController.h"
#include "cards/views/TemplateActionFocus.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Graphic.h"
#include "engine/rendering/Material.h"
#include "engine/space/Light.h"
#include "engine/space/Renderer.h"
#include "engine/typography/TextItem.h"
#include "tests/support/engine/ToolkitTest.h"

#include <QQmlProperty>
#include <QQuickItem>

namespace Vexlin::Testing {
namespace {

using namespace Collectibles;
using DisplayableItems::DisplayableItemActionParams;

/// The parts that card templates are built from: drawn layers, extra objects, variants and the focus action.
class CardPartsTest : public ToolkitTest {};

TEST_F(CardPartsTest, LayersAndExtraObjectsDrawAtTheQueuesTheyAreGiven) {
    // The last renderer entry names no renderer. It has to be passed over while the two meshes
    // beside it still get their queues.
    Show(R"(
        Item {
            objectName: "Prefab"
            CollectiblePrefabController { renderQueueOffset: 2; collectibleLayers: [layer] }
            Item { objectName: "Layer"; CollectibleLayer { id: layer; indexedRenderers: [
                RendererIndexedMaterial { renderer: first },
                RendererIndexedMaterial { renderer: second; renderQueueOffset: 2 },
                RendererIndexedMaterial {} ] } }
            MeshObject { id: first; objectName: "First" }
            MeshObject { id: second; objectName: "Second" }
            Item { objectName: "Bare"; CollectiblePrefabController { renderQueueOffset: 2 } }
        })");
    const auto layer = Named<CollectibleLayer>("Layer");
    // The result counts the layer's own offset, here 0, and not the offsets of its renderers:
    // Second draws at 2600 + 2 = 2602, yet 2600 comes back.
    EXPECT_EQ(layer->SetRenderQueue(2600), 2600);
    EXPECT_EQ(layer->GetOffset(), 0);
    EXPECT_EQ(Named<Renderer>("First")->GetMaterial()->RenderQueue(), 2600);
    EXPECT_EQ(Named<Renderer>("Second")->GetMaterial()->RenderQueue(), 2602);

    // A prefab without layers still adds its offset to the queue it returns, so whatever is sorted
    // after it starts from the right number.
    EXPECT_EQ(Named<CollectiblePrefabController>("Bare")->SetRenderQueue(2600), 2602);
    const auto prefab = Named<CollectiblePrefabController>("Prefab");
    EXPECT_EQ(prefab->GetOffset(), 2);
    // The prefab passes 3000 + 2 = 3002 to its layer, and First, with no offset, draws at exactly
    // that. The earlier 2600 leaves no trace: a queue is set anew, not added to the last one.
    EXPECT_EQ(prefab->SetRenderQueue(3000), 3002);
    EXPECT_EQ(Named<Renderer>("First")->GetMaterial()->RenderQueue(), 3002);
    const TaskOutcome init = Await(prefab->Init(nullptr, {}));
    EXPECT_TRUE(init.success) << "without fields it is done at once";
}

TEST_F(CardPartsTest, ALayerFaceDrawsItsArtAboveTheQueueItIsGivenAndHandsOnPastItsOffset) {
    Show(R"(
        Item {
            Item { objectName: "Empty"; CollectibleLayerSubView { renderQueueOffset: 4 } }
            Item {
                objectName: "Framed"
                CollectibleLayerSubView { collectibleLayers: [frame] }
                CollectibleLayer { id: frame; indexedRenderers: [RendererIndexedMaterial { renderer: mesh; renderQueueOffset: 1 }] }
                MeshObject { id: mesh; objectName: "Mesh" }
            }
        })");
    const auto empty = Named<CollectibleLayerSubView>("Empty");
    // A face hands on the given queue plus its offset plus two: 3000 + 4 + 2 = 3006. The framed
    // face below has no offset and returns 3002.
    EXPECT_EQ(empty->SetRenderQueue(3000), 3006);
    EXPECT_EQ(empty->GetOffset(), 4);
    ASSERT_TRUE(empty->GetVfxController()) << "a layer face always runs its own effects";
    EXPECT_EQ(Named<CollectibleLayerSubView>("Framed")->SetRenderQueue(3000), 3002);
    // The face's layers start one above the given queue, at 3001, and the mesh's own offset of 1
    // makes 3002.
    EXPECT_EQ(Named<Renderer>("Mesh")->GetMaterial()->RenderQueue(), 3002);
}

TEST_F(CardPartsTest, ALayerFaceJoinsTheTextsOfItsFailedOptions) {
    Show(R"(
        Item {
            objectName: "Face"
            CollectibleLayerSubView { attributes: [first, second] }
            CollectibleLayerAttributeToggle { id: first; componentName: "frame"; optionName: "glow" }
            CollectibleLayerAttributeToggle { id: second; componentName: "gem"; optionName: "shine" }
        })");
    const auto face = Named<CollectibleLayerSubView>("Face");
    auto data = std::make_shared<CollectibleLayerCreationData>();
    // The definition is present but empty, so the failures come from components that cannot be
    // found and not from a missing model.
    data->layerDefinitionModel = std::make_shared<LayerDefinitionModel>(LayerDefinition{});
    const TaskOutcome failed = Await(face->UpdateOptionValueControllers(nullptr, data, {}));
    EXPECT_FALSE(failed.success);
    // Two matches show that the first failed option does not keep the second from being tried.
    EXPECT_EQ(failed.error.count("failed to get component with name"), 2) << failed.error.toStdString();
    // The comma and space after the first text are the separator of the joined error, and they
    // show that the texts keep the order of `attributes`.
    EXPECT_TRUE(failed.error.contains("'frame' in layer definition, "));
    EXPECT_FALSE(face->GetVfxViewData()) << "without loaders it has only its own places, here none";
}

TEST_F(CardPartsTest, AVariantShowsItsValuesAndPlaysItsResetTriggerWhenItsObjectShows) {
    // The views pick from the settings' lists by index: colour 0 is #ffd700 and text 1 is
    // "Gilded". Extra starts hidden, so finding it active later proves that the toggle ran. The
    // animator sits in a hidden item, which makes its triggers wait.
    Show(R"(
        Item {
            objectName: "Root"
            CollectibleVariantController {}
            CollectibleVariantSettings {
                id: gold
                objectName: "GoldSettings"
                data: CollectibleVariantSettingsData { text: ["Gold", "Gilded"]; colors: ["#ffd700"]; animationTriggers: ["Rest", "Shine"] }
                views: [colour, words, toggle, animated]
            }
            CollectibleVariantViewGraphicColor { id: colour; graphics: [swatch]; colorIndex: 0 }
            CollectibleVariantViewText { id: words; textFields: [label]; textIndex: 1 }
            CollectibleVariantViewObjectToggle { id: toggle; objects: [extra] }
            Item {
                id: hidden
                objectName: "Hidden"
                visible: false
                Animator {
                    id: animator
                    AnimationClip { name: "Rest"; trigger: "Rest"; duration: 0.2 }
                    AnimationClip { name: "Shine"; trigger: "Shine"; duration: 0.2 }
                }
                CollectibleVariantViewAnimator { id: animated; animator: animator }
            }
            Rectangle { id: extra; objectName: "Extra"; visible: false }
            Image { id: swatch; objectName: "Swatch" }
            Text { id: label; objectName: "Label" }
        })");
    const auto controller = Named<CollectibleVariantController>("Root");
    controller->Activate();
    EXPECT_FALSE(controller->CurrentSettings()) << "nothing to activate before a variant";

    // Looks the settings up among the root item's QObject children by name. findChild returns null
    // when there is none, hence the assertion before use.
    const auto settings = root->Item()->findChild<CollectibleVariantSettings*>("GoldSettings");
    ASSERT_TRUE(settings);
    controller->Init(settings);
    EXPECT_EQ(Named<Graphic>("Swatch")->GetColor(), Color(QColor("#ffd700")));
    EXPECT_EQ(Named<TextItem>("Label")->Text(), "Gilded");
    EXPECT_TRUE(Named("Extra")->IsActive());

    // Asked while hidden, the trigger waits; a later ask replaces it.
    const auto animator = Named<Animator>("Hidden");
    controller->Activate();
    // Showing the object is what lets the waiting trigger play. Activate came after Init, so Shine
    // is the one left waiting.
    Named("Hidden")->SetActive(true);
    // A quarter of Shine's 0.2 seconds: the trigger has been taken up, and the clip has not yet
    // run out.
    StepTime(0.05s);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Shine"));
}

TEST_F(CardPartsTest, TheTypeRowShowsTheIconsOfTheGivenKindsOnly) {
    // Award starts visible and Video hidden, so both expectations fail unless SetTypes changes
    // something. The last pair has no root and must be passed over.
    Show(R"(
        Item {
            objectName: "Row"
            CollectibleTypeView { typeMap: [
                CollectibleTypePair { layerType: 0; root: award },
                CollectibleTypePair { layerType: 4; root: video },
                CollectibleTypePair { layerType: 2 } ] }
            Item { id: award; objectName: "Award" }
            Item { id: video; objectName: "Video"; visible: false }
        })");
    using DisplayableItems::LayerTemplateType;
    Named<CollectibleTypeView>("Row")->SetTypes({LayerTemplateType::Video, LayerTemplateType::Parallax});
    EXPECT_FALSE(Named("Award")->IsActive());
    EXPECT_TRUE(Named("Video")->IsActive());
}

TEST_F(CardPartsTest, TheTopLeftMarksStandBesideTheTopRightBadgesWhileTheyFitThereAndElseUnderThem) {
    // A card's corners with plain items for what its layers put there: the card's width, the widths of the
    // marks stacked in the top left corner and of the badges side by side in the top right one, and where the
    // marks must then stand and at what scale. One card takes the cases in turn, as a grid's cell does.
    struct Case {
        qreal card;
        QList<qreal> marks;
        QList<qreal> badges;
        qreal y;
        qreal scale;
    };
    // The marks stay beside the badges while the room there, divided by the marks' width, is at
    // least three quarters of the card's scale. On the 160 wide card, whose scale is 0.5, marks of
    // 100 beside badges of 60 have (160 - 2 * 12 - 6 - 60) / 100 = 0.7, more than they need, so
    // they stay at 12 with scale 0.5. Badges of 100 leave 0.3, less than 0.375, so the marks go
    // under them, at 12 + 64 + 6 = 82.
    const QList<Case> cases{
        // A card given no width yet: its marks shrink to nothing, and stand under any badges.
        {0, {100}, {100}, 82, 0},
        {0, {100}, {}, 12, 0},
        {368, {}, {100}, 12, 1},
        {368, {150}, {}, 12, 1},
        {368, {150}, {100}, 12, 1},
        // A little smaller beside the badges: (368 - 2 * 12 - 6 - (120 + 6 + 60)) / 200.
        {368, {200, 120}, {120, 60}, 12, 0.76},
        // Smaller than three quarters: under the badges, 64 high from 12, at the card's scale.
        {368, {200}, {200}, 82, 1},
        {160, {100}, {}, 12, 0.5},
        {160, {100}, {60}, 12, 0.5},
        {160, {100}, {100}, 82, 0.5},
        {160, {100}, {200}, 82, 0.5},
        {368, {150}, {100}, 12, 1},
        // The card alone resized, the corners as they were: beside the badges, then under them.
        {368, {100}, {100}, 12, 1},
        {160, {100}, {100}, 82, 0.5},
        // The marks' corner emptied and filled again.
        {160, {}, {100}, 12, 0.5},
        {160, {100}, {100}, 82, 0.5},
    };
    Show(R"(CollectibleControllerTemplate { objectName: "Card"; width: 0 })");
    QQuickItem* const card = Named("Card")->Item();
    QQuickItem* const marks = Named("TopLeftMarks")->Item();
    QQuickItem* const badges = Named("TopRightBadges")->Item();
    QList<QQuickItem*> contents;
    for (const Case& next : cases) {
        // Swaps in an empty list as it deletes the old items, so no dangling pointer stays behind
        // for the next round. A deleted item leaves its corner at once, which then holds the new
        // case's contents alone.
        qDeleteAll(std::exchange(contents, {}));
        for (const auto& [corner, widths] : {std::pair(marks, next.marks), std::pair(badges, next.badges)}) {
            for (const qreal width : widths) {
                auto* const content = new QQuickItem(corner);
                content->setSize({width, 64});
                content->setParentItem(corner);
                contents << content;
            }
        }
        // Setting the width it already has changes nothing, so where neighbouring cases share a
        // width, the new contents alone must move the marks.
        card->setWidth(next.card);
        StepFrames();
        // The measured corner widths go into the message: they tell a corner that was filled
        // wrongly from a fit that was worked out wrongly.
        const QString label = QString("card %1, marks %2 wide, badges %3")
                                  .arg(next.card)
                                  .arg(marks->implicitWidth())
                                  .arg(badges->implicitWidth());
        EXPECT_EQ(marks->y(), next.y) << label.toStdString();
        // The scale comes from a division, 152 / 200 for 0.76, so it is compared with a rounding
        // tolerance, unlike the place.
        EXPECT_DOUBLE_EQ(marks->scale(), next.scale) << label.toStdString();
    }

    // Under the badges, the marks follow the badges' place and height.
    badges->setHeight(80);
    StepFrames();
    EXPECT_EQ(marks->y(), 12 + 80 + 6);
    // The margin is a grouped property, which QObject::setProperty does not reach by a dotted
    // name; QQmlProperty resolves the path.
    QQmlProperty::write(badges, "anchors.topMargin", 30);
    StepFrames();
    EXPECT_EQ(marks->y(), 30 + 80 + 6);
}

TEST_F(CardPartsTest, ALayerPillIsAsWideAsItsContentInARowAndInAColumnOfWiderMarks) {
    // The neighbour of 400 makes the column far wider than the pill, so a pill stretched to its
    // column would show a width of 400 and not 140.
    Show(R"(Item {
        HStack { LayerPill { objectName: "InRow"; Item { objectName: "RowContent"; width: 100; height: 40 } } }
        VStack { y: 100
            Item { width: 400; height: 64 }
            LayerPill { objectName: "InColumn"; Item { objectName: "ColumnContent"; width: 100; height: 40 } } } })");
    for (const QString& where : {"Row", "Column"}) {
        const QQuickItem* const pill = Named("In" + where)->Item();
        QQuickItem* const content = Named(where + "Content")->Item();
        // The content and the pill's sides, 20 each.
        EXPECT_EQ(pill->width(), 140) << where.toStdString();
        // The implicit width is what the pill asks its layout for, and the width is what it has.
        // Checking both catches a layout that pulls them apart.
        EXPECT_EQ(pill->implicitWidth(), 140) << where.toStdString();
        // Shrinking the content tests the way down too: 60 + 2 * 20 = 100, so the pill must not
        // keep its earlier 140.
        content->setWidth(60);
        StepFrames();
        EXPECT_EQ(pill->width(), 100) << where.toStdString();
        EXPECT_EQ(pill->implicitWidth(), 100) << where.toStdString();
    }
}

TEST_F(CardPartsTest, AFitLeftWithoutAnItemItNeedsSaysSoAndLeavesTheOthersAsTheyStand) {
    // Both problems are expected before Show, since they are reported while the scene comes up.
    ExpectProblem(R"(The required field "row" of the Vexlin::DisplayableItems::PillWidthFit)");
    ExpectProblem(R"(The required field "badges" of the Vexlin::Collectibles::TopCornersFit)");
    // Each fit has one of its items and lacks the other. A working corner fit would move and
    // shrink marks that are 300 wide on a 100 wide item, so y 7 and scale 1 show that it left them
    // alone.
    Show(R"(Item {
        FlatBox { id: pill; objectName: "Pill"; width: 50; PillWidthFit { pill: pill } }
        Item { width: 100; VStack { id: marks; objectName: "Marks"; y: 7; Item { width: 300; height: 10 } }
               TopCornersFit { marks: marks } } })");
    EXPECT_EQ(Named("Pill")->Item()->width(), 50);
    EXPECT_EQ(Named("Marks")->Item()->y(), 7);
    EXPECT_EQ(Named("Marks")->Item()->scale(), 1);
}

TEST_F(CardPartsTest, OutOfRangeVariantValuesAndAnEarlyFocusLeaveThingsAsTheyWere) {
    Show(R"(
        Item {
            objectName: "Root"
            CollectibleVariantViewGraphicColor { id: colour; graphics: [swatch]; colorIndex: 3 }
            CollectibleVariantSettings {
                objectName: "Short"
                data: CollectibleVariantSettingsData { colors: ["#ff0000"] }
                views: [colour]
            }
            Image { id: swatch; objectName: "Swatch"; color: "#00ff00" }
            Item {
                objectName: "Asleep"
                visible: false
                TemplateActionFocus { focusLights: [light]; unfocusedLightValue: 0.5 }
                SpaceObject { Light { id: light; intensity: 2 } }
            }
        })");
    const auto settings = root->Item()->findChild<CollectibleVariantSettings*>("Short");
    // Runs the views straight from the settings, without a controller. The swatch begins green, so
    // a wrongly applied red or a reset colour would show.
    settings->Init();
    EXPECT_EQ(Named<Graphic>("Swatch")->GetColor(), Color(QColor("#00ff00")))
        << "index 3 of one colour is skipped";

    // A card focused before its focus action started records its lights then, instead of dimming nothing.
    const auto focus = Named<TemplateActionFocus>("Asleep");
    auto parameters = std::make_shared<DisplayableItemActionParams>(true);
    // Focus 0 asks for the fully unfocused look, which takes the light from its recorded 2 to 2 *
    // 0.5 = 1.
    parameters->SetParam(DisplayableItemActionParams::FOCUS_VALUE, 0.0F);
    EXPECT_TRUE(Await(focus->ExecuteAction(parameters, {})));
    // The item is still hidden, so the search has to include inactive objects to find its light.
    const auto light = Named("Asleep")->GetComponentInChildren<Light>(Inactive::Include);
    EXPECT_FLOAT_EQ(light->Intensity(), 1);
}

TEST_F(CardPartsTest, FocusDimsLightsAndGreysCanvasesByTheFocusValue) {
    // The lights and the canvases have different unfocused values, 0.25 and 0.5, so mixing up the
    // two would give wrong numbers below.
    Show(R"(
        Item {
            objectName: "Card"
            TemplateActionFocus { focusLights: [light]; focusCanvases: [canvas]; unfocusedLightValue: 0.25; unfocusedImageValue: 0.5 }
            SpaceObject { objectName: "LightNode"; Light { id: light; intensity: 2 } }
            Item { id: canvas; Image { objectName: "Art"; color: "#ff0000" } Item { visible: false; Image { objectName: "Hidden" } } }
        })");
    const auto focus = Named<TemplateActionFocus>("Card");
    const auto light = Named<Light>("LightNode");
    const auto run = [&](float value) {
        auto parameters = std::make_shared<DisplayableItemActionParams>(true);
        parameters->SetParam(DisplayableItemActionParams::FOCUS_VALUE, value);
        EXPECT_TRUE(Await(focus->ExecuteAction(parameters, {})));
    };
    struct Case {
        float value;
        float intensity;
        float grey;
    };
    // The focus value blends from the unfocused value up to 1. At 0.5 the light gets 0.25 + 0.75 *
    // 0.5 = 0.625 of its 2, which is 1.25, and the grey is 0.5 + 0.5 * 0.5 = 0.75. Values outside
    // 0 to 1 are clamped: 3 acts as 1 and -1 as 0. The steps share one card, so the full 2 after
    // the dimmed 0.5 shows that the light is worked out from its recorded intensity and not from
    // its current one.
    for (const Case& step : {Case{0, 0.5F, 0.5F}, Case{1, 2, 1}, Case{0.5F, 1.25F, 0.75F}, Case{3, 2, 1},
                             Case{-1, 0.5F, 0.5F}}) {
        run(step.value);
        EXPECT_FLOAT_EQ(light->Intensity(), step.intensity) << step.value;
        const Ref<Graphic> art = Named<Graphic>("Art");
        EXPECT_FLOAT_EQ(art->Tint().r, step.grey) << step.value;
        EXPECT_EQ(art->GetColor(), Color(1, 0, 0, 1)) << "a part keeps its own colour under the grey";
        // A part that is hidden while the card dims must carry the same grey, or it would stand
        // out at full brightness once shown.
        EXPECT_FLOAT_EQ(Named<Graphic>("Hidden")->Tint().g, step.grey) << "inactive parts too";
    }
}

} // namespace
} // namespace Vexlin::Testing
