/*
 * Runs a thick, two-faced card display on an instantiated rig and checks how its face textures
 * come and go and which meshes show. Two texture controllers, on FrontMesh and BackMesh, hold a
 * render texture for their face. The display controller on Card puts those textures on the flat
 * meshes as well and switches between the thick and the flat display. The fixture listens to the
 * front controller alone, so the recorded events tell nothing about the back. Tests that use the
 * display call InitAsync on it first.
 */
#include "cards/items/DisplayableItemView.h"
#include "cards/views/mesh/CardMeshDisplayController.h"
#include "cards/views/mesh/CardMeshDisplayView.h"
#include "cards/views/mesh/CollectibleRenderTextureController.h"
#include "engine/rendering/Material.h"
#include "engine/space/Camera.h"
#include "engine/space/MeshRenderer.h"
#include "engine/space/Transform.h"
#include "tests/support/engine/Pixels.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Collectibles {
namespace {

using namespace Testing;

class CardMeshDisplayTest : public ToolkitTest {
protected:
    CardMeshDisplayTest() {
        root = ObjectTemplate::Named("CardRigProbeTemplate").Instantiate();
        // These frames let the faces draw before the listeners below are added, so that first
        // drawing is not recorded and a test starts with empty lists.
        StepFrames();
        front = Named<CollectibleRenderTextureController>("FrontMesh");
        back = Named<CollectibleRenderTextureController>("BackMesh");
        display = Named<CardMeshDisplayController>("Card");
        front->OnTextureUpdated.Add(root.Get(), [this](RenderTexturePtr texture) {
            heard.append("updated");
            textures.append(texture);
        });
        front->OnTextureDestroyed.Add(root.Get(), [this](RenderTexturePtr texture) {
            heard.append("destroyed");
            textures.append(texture);
        });
    }

    // Reads the renderer's own enabled flag. A face hidden through its root object is a different
    // matter, which the face record test reads with IsActive.
    bool Shows(const QString& renderer) { return Named<MeshRenderer>(renderer)->IsEnabled(); }

    Ref<CollectibleRenderTextureController> front;
    Ref<CollectibleRenderTextureController> back;
    Ref<CardMeshDisplayController> display;
    QStringList heard;
    // Entry n came with entry n of `heard`, as long as a test does not clear one list alone.
    QList<RenderTexturePtr> textures;
};

TEST_F(CardMeshDisplayTest, AnEnabledFaceDrawsIntoAPooledTextureOfItsScaledSize) {
    ASSERT_EQ(front->CurrentShowState(), RenderTextureState::Active);
    ASSERT_TRUE(front->GetRenderTexture());
    // The front is twice the back each way, 2 x 368 = 736 and 2 x 512 = 1024, so a size shared by
    // both faces would fail here.
    EXPECT_EQ(front->GetRenderTexture()->Size(), QSize(736, 1024));
    EXPECT_EQ(back->GetRenderTexture()->Size(), QSize(368, 512));
    EXPECT_EQ(Named<Camera>("FrontMesh")->TargetTexture(), front->GetRenderTexture());

    const auto fresh = Instantiate<CollectibleRenderTextureController>(
        "SceneObject { CollectibleRenderTextureController { enabled: false } }", root);
    EXPECT_EQ(fresh->CurrentShowState(), RenderTextureState::Inactive);
    EXPECT_FALSE(fresh->GetRenderTexture());
}

TEST_F(CardMeshDisplayTest, ARefreshTellsListenersTheSameTextureWentAndCameBack) {
    const RenderTexturePtr texture = front->GetRenderTexture();
    // Three causes give three pairs of events: the awaited refresh, switching continuous motion
    // off, and switching it on again.
    EXPECT_EQ(Await(front->RefreshTextureAsync()), texture);
    front->SetContinuousMotion(false);
    front->SetContinuousMotion(true);
    EXPECT_EQ(heard, QStringList({"destroyed", "updated", "destroyed", "updated", "destroyed", "updated"}));
    for (const RenderTexturePtr& each : textures) {
        EXPECT_EQ(each, texture);
    }
    // Comes after the event check, so this line proves only that an update keeps the texture, not
    // which events it raises.
    EXPECT_EQ(Await(front->UpdateTextureAsync({})), texture);
}

TEST_F(CardMeshDisplayTest, DisablingLetsGoOfTheTextureOnceAndUnbindsItFirst) {
    const RenderTexturePtr texture = front->GetRenderTexture();
    front->SetEnabled(false);
    // The repeated call must change nothing: a second release would show as another "destroyed"
    // and could return a texture that the pool has already lent on.
    front->SetEnabled(false);
    EXPECT_EQ(heard, QStringList({"destroyed"}));
    EXPECT_EQ(front->CurrentShowState(), RenderTextureState::Inactive);
    EXPECT_FALSE(front->GetRenderTexture());
    // The pool lends the texture on: this card must neither draw into it nor show it any more.
    EXPECT_FALSE(Named<Camera>("FrontMesh")->TargetTexture());
    EXPECT_FALSE(Named<Camera>("FrontMesh")->IsEnabled());
    EXPECT_NE(Named<MeshRenderer>("FrontMesh")->GetMaterial()->MainTexture(), texture);

    front->SetEnabled(true);
    EXPECT_EQ(heard, QStringList({"destroyed", "updated"}));
    // Compared with the texture held now, not with the one from before: the pool may hand out
    // another after a release.
    EXPECT_EQ(Named<MeshRenderer>("FrontMesh")->GetMaterial()->MainTexture(), front->GetRenderTexture());
}

TEST_F(CardMeshDisplayTest, InitEndsAtOnceWhenBothFacesHaveDrawnAndPutsThemOnBothDisplays) {
    const Task<TaskOutcome> init = display->InitAsync({});
    // Both faces drew during the fixture's frames, so there is nothing to wait for and the task
    // has ended when InitAsync returns.
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_EQ(Await(init), TaskOutcome::Success());
    EXPECT_EQ(Named<MeshRenderer>("FlatFront")->GetMaterial()->MainTexture(), front->GetRenderTexture());
    EXPECT_EQ(Named<MeshRenderer>("FlatBack")->GetMaterial()->MainTexture(), back->GetRenderTexture());
    EXPECT_TRUE(Shows("FrontMesh"));
    EXPECT_FALSE(Shows("FlatFront"));
    // The default thickness of 0.1 becomes the depth scale, and the front face sits half of it
    // forward: -0.1 / 2 = -0.05.
    EXPECT_NEAR(Transform::Of(Named("ScaleRoot"))->LocalScale().z, 0.1, 1e-6);
    EXPECT_NEAR(Transform::Of(Named("FrontAnchor"))->Position().z, -0.05, 1e-5);

    Screenshot("cards/rig-thick");
}

TEST_F(CardMeshDisplayTest, ResetEndsAWaitForAFaceThatNeverDrew) {
    // A disabled back holds no texture, which leaves InitAsync a face to wait for.
    back->SetEnabled(false);
    const Task<TaskOutcome> init = display->InitAsync({});
    EXPECT_FALSE(init.IsCompleted());
    // Moves the thickness off its default, so that reading 0.1 after Reset shows that it was put
    // back.
    display->SetThickness(0.3F);
    display->Reset();
    EXPECT_EQ(Await(init), TaskOutcome::Failure("Cancelled"));
    EXPECT_FLOAT_EQ(display->Thickness(), 0.1F);
    EXPECT_FALSE(front->GetRenderTexture());
}

TEST_F(CardMeshDisplayTest, ThicknessAndForcingChooseExactlyOneDisplay) {
    static_cast<void>(display->InitAsync({}));
    struct Case {
        float thickness;
        std::optional<bool> force;
        bool flat;
    };
    // With no force the thickness decides, and the limit lies somewhere between 0.0005 and 0.01.
    // Forcing flat works at 0.2, but forcing thick at 0.0005 does not: a card that thin stays
    // flat. The unforced cases come first, so no earlier force can affect them.
    for (const Case& each : {Case{0.01F, {}, false}, Case{0.0005F, {}, true}, Case{0.2F, true, true},
                             Case{0.2F, false, false}, Case{0.0005F, false, true}}) {
        display->SetThickness(each.thickness);
        each.force ? display->SetFlat(*each.force) : display->SetFlat();
        EXPECT_EQ(Shows("FlatFront"), each.flat) << each.thickness;
        EXPECT_EQ(Shows("FlatBack"), each.flat) << each.thickness;
        // Asserting the opposite of `flat` catches both displays showing at once as well as
        // neither showing.
        EXPECT_NE(Shows("FrontMesh"), each.flat) << each.thickness;
        EXPECT_NE(Shows("BackMesh"), each.flat) << each.thickness;
    }
}

TEST_F(CardMeshDisplayTest, TheDisplayDrawsAllItsMaterialsAtTheGivenQueue) {
    static_cast<void>(display->InitAsync({}));
    EXPECT_EQ(display->SetRenderQueue(2500), 2500);
    for (const Ref<Material>& material : Named<MeshRenderer>("FrontMesh")->GetMaterials()) {
        EXPECT_EQ(material->RenderQueue(), 2500);
    }
    // The flat display is hidden at this thickness and still takes the queue, so switching to it
    // later needs no new sorting.
    EXPECT_EQ(Named<MeshRenderer>("FlatBack")->GetMaterial()->RenderQueue(), 2500);

    const auto view = Named<CardMeshDisplayView>("Flat");
    EXPECT_TRUE(view->GetMesh(CardMeshDisplayView::DisplayOption::Back));
    // GetMesh gives null for a part that the view does not have, so a caller has to check the
    // result.
    EXPECT_FALSE(view->GetMesh(CardMeshDisplayView::DisplayOption::Edge));
    EXPECT_FALSE(view->GetMesh(CardMeshDisplayView::DisplayOption::Full));
}

TEST_F(CardMeshDisplayTest, AFaceRecordShowsOrHidesItsFaceAndRedrawsIt) {
    static_cast<void>(display->InitAsync({}));
    const Ref<DisplayableItems::SubView> record = new DisplayableItems::SubView(root->Item());
    record->viewRoot = Named("BackRoot").Get();
    record->IsVisible = false;
    // Drops what came before, so the list holds just what RefreshVisibility causes.
    heard.clear();
    display->RefreshVisibility({}, record, false);
    EXPECT_FALSE(Named("BackRoot")->IsActive());
    // The front is the face listened to: hiding the back must not redraw it.
    EXPECT_TRUE(heard.isEmpty());

    // The same record now points at the front, and one "destroyed" and "updated" pair shows that
    // face being refreshed.
    record->viewRoot = Named("FrontRoot").Get();
    record->IsVisible = true;
    display->RefreshVisibility({}, record, true);
    EXPECT_TRUE(Named("FrontRoot")->IsActive());
    EXPECT_EQ(heard, QStringList({"destroyed", "updated"}));
}

} // namespace
} // namespace Vexlin::Collectibles
