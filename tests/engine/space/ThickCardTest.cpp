#include "engine/controls/Button.h"
#include "engine/geometry/ScreenSpace.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/input/HitTest.h"
#include "engine/input/Raycaster.h"
#include "engine/rendering/ShaderProperties.h"
#include "engine/rendering/StencilMarks.h"
#include "engine/rendering/SurfaceItem.h"
#include "engine/space/Camera.h"
#include "engine/space/MeshRenderer.h"
#include "engine/space/Physics.h"
#include "engine/space/Transform.h"
#include "tests/support/engine/Pixels.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Testing {
namespace {

/// Leads the pointer from the mesh of its object into the canvas on it.
class FaceRaycaster : public Raycaster {
public:
    explicit FaceRaycaster(Ref<Camera> eye) : eye(std::move(eye)) {}

    void Raycast(PointerEventData& event, RaycastResults& results) override {
        const std::optional<RaycastHit> hit = Physics::Raycast(eye->ScreenPointToRay(event.position));
        if (hit && hit->collider->Object() == Object()) {
            event.position = hit->textureCoord * GetComponent<Camera>()->PictureSize();
            GetComponentInChildren<GraphicRaycaster>()->Raycast(event, results);
        }
    }

    QQuickItem* Surface() const override { return eye->PointerSurface(); }
    int Priority() const override { return 1; }

private:
    Ref<Camera> eye;
};

/// The parameter is the number of samples for smoothing edges, which puts one more texture in the way.
class ThickCardTest : public ToolkitTest, public testing::WithParamInterface<int> {
protected:
    static constexpr Vector3 Centre{0, 0, -0.1};
    static constexpr Vector3 TopLeftButton{-0.7, 1.15, -0.1};
    static constexpr Vector3 RightEdge{1.15, 0, 0};
    static constexpr Vector3 Sparks{0, 2.25, 0};

    ThickCardTest() {
        Camera::SetAntiAliasing(GetParam());
        root = ObjectTemplate::Named("ThickCardScene").Instantiate();
        face->SetMipmaps(true);
        card = Named<Transform>("Card");
        Named<Camera>("Front")->SetTargetTexture(face);
        Named<MeshRenderer>("Front")->GetMaterial()->SetMainTexture(face);
        Turn(40);
    }

    void Turn(float angle) {
        card->SetLocalEulerAngles({0, angle, 0});
        StepFrames();
    }

    Vector2 OnScreen(Vector3 onCard) const {
        return Named<Camera>("Eye")->WorldToScreenPoint(card->TransformPoint(onCard)).XY();
    }

    QColor ColorOf(Vector3 onCard) { return ColorAt(Grab(), OnScreen(onCard)); }

    Ref<Transform> card;
    RenderTexturePtr face = RenderTexture::GetTemporary(736, 1024);
};

TEST_P(ThickCardTest, ShowsItsLiveFaceItsEdgeAndItsBack) {
    const QImage picture = Screenshot(QString("thick-card-%1").arg(GetParam()));
    EXPECT_THAT(ColorAt(picture, OnScreen(Centre)), LooksLike("red"));
    EXPECT_THAT(ColorAt(picture, OnScreen(TopLeftButton)), LooksLike("yellow"));
    EXPECT_THAT(ColorAt(picture, OnScreen(RightEdge)), LooksLike("lime"));
    EXPECT_THAT(ColorAt(picture, At(20, 20)), LooksLike("#101828"));
    EXPECT_GT(ColorAt(picture, OnScreen(Sparks)).red(), 200);

    Named("Paper")->Item()->setProperty("color", QColor("cyan"));
    EXPECT_THAT(ColorOf(Centre), LooksLike("cyan"));

    Turn(160);
    EXPECT_THAT(ColorOf(Centre), LooksLike("blue"));
}

TEST_P(ThickCardTest, FoilMovesAcrossTheFaceUnlessItsQueueIsLower) {
    const Ref<Material> foil = Named<MeshRenderer>("Front")->GetMaterial(1);
    StepTime(0.5s);
    EXPECT_THAT(ColorOf(Centre), LooksLike("red"));

    foil->SetFloat("_Intensity", 1);
    EXPECT_THAT(ColorOf(Centre), LooksLike("white"));
    StepTime(0.3s);
    EXPECT_THAT(ColorOf(Centre), LooksLike("red"));

    StepTime(0.7s);
    foil->SetRenderQueue(2500);
    EXPECT_THAT(ColorOf(Centre), LooksLike("red"));
}

TEST_P(ThickCardTest, ATapOnTheTurnedCardReachesTheButtonOnItsFace) {
    EXPECT_EQ(HitTest::Topmost(OnScreen(Centre)), Named("Front"));
    Named("Front")->AddComponent<FaceRaycaster>(Named<Camera>("Eye"));
    int clicks = 0;
    Named<Button>("Favourite")->Clicked.Add(root.Get(), [&] { ++clicks; });

    hands.Tap(OnScreen(Centre));
    EXPECT_EQ(clicks, 0);
    hands.Tap(OnScreen(TopLeftButton));
    EXPECT_EQ(clicks, 1);

    Turn(180);
    hands.Tap(OnScreen(TopLeftButton));
    EXPECT_EQ(clicks, 1);
}

TEST_P(ThickCardTest, GoesAwayInAnyOrder) {
    Grab();
    RenderTexture::ReleaseTemporary(face);
    StepFrames();
    EXPECT_THAT(ColorOf(Centre), LooksLike("#101828"));

    Named<Camera>("Front")->SetTargetTexture(RenderTexture::GetTemporary(736, 1024));
    EXPECT_THAT(ColorOf(Centre), LooksLike("red"));

    Destroy(root);
    StepFrames();
    EXPECT_THAT(ColorAt(Grab(), ScreenSpace::Size() / 2), LooksLike("black"));
}

/// The items that draw the cameras' pictures through a layer of their own.
QList<QQuickItem*> LayeredItems() {
    QList<QQuickItem*> layered;
    QList<QQuickItem*> pending{Engine::Window()->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeLast();
        const auto* layer =
            qobject_cast<SurfaceItem*>(item) != nullptr ? item->property("layer").value<QObject*>() : nullptr;
        if (item->isVisible() && layer != nullptr && layer->property("enabled").toBool()) {
            layered.append(item);
        }
        pending += item->childItems();
    }
    return layered;
}

/// The window's area, in its units, that the cameras' pictures draw through a layer of their own.
double LayeredArea() {
    double area = 0;
    for (const QQuickItem* item : LayeredItems()) {
        const QRectF onWindow = item->mapRectToScene(item->boundingRect());
        area += onWindow.width() * onWindow.height();
    }
    return area;
}

// A smoothed picture fills its layer only over the part of the screen that its surfaces cover, however the
// card turns; the rest of the screen shows what lies under it.
TEST_P(ThickCardTest, SmoothsOnlyThePartThatTheCardCovers) {
    if (GetParam() < 2) {
        GTEST_SKIP() << "Unsmoothed, the picture has no layer.";
    }
    const QSizeF screen = Engine::Window()->size();
    for (const float angle : {40.0F, 85.0F, 160.0F}) {
        Turn(angle);
        const double layered = LayeredArea();
        EXPECT_GT(layered, 0) << angle;
        EXPECT_LT(layered, 0.6 * screen.width() * screen.height()) << angle;
        EXPECT_THAT(ColorAt(Grab(), At(20, 20)), LooksLike("#101828")) << angle;
    }
    Turn(40);
    EXPECT_THAT(ColorOf(Centre), LooksLike("red"));
    EXPECT_THAT(ColorOf(RightEdge), LooksLike("lime"));
    EXPECT_GT(ColorOf(Sparks).red(), 200);
}

// Each new layer is a frame that comes late as often as not: a card turned to and fro makes its layer again
// only now and then, however its outline steps, and shows whole at every angle.
TEST_P(ThickCardTest, ACardTurnedToAndFroMakesItsLayerAgainOnlyNowAndThen) {
    if (GetParam() < 2) {
        GTEST_SKIP() << "Unsmoothed, the picture has no layer.";
    }
    const auto layerSize = [] {
        const QList<QQuickItem*> layered = LayeredItems();
        return layered.size() == 1
                   ? layered[0]->property("layer").value<QObject*>()->property("textureSize").toSize()
                   : QSize();
    };
    // A layer kept from a smaller outline would cut the card off where it has grown since.
    const auto holdsTheCard = [this] {
        const QList<QQuickItem*> layered = LayeredItems();
        if (layered.size() != 1) {
            return false;
        }
        const QRectF held = layered[0]->boundingRect().adjusted(-0.5, -0.5, 0.5, 0.5);
        for (const float x : {-1.15F, 1.15F}) {
            for (const float y : {-1.6F, 1.6F}) {
                for (const float z : {-0.1F, 0.1F}) {
                    if (!held.contains(ScreenSpace::ToItem(layered[0], OnScreen({x, y, z})))) {
                        return false;
                    }
                }
            }
        }
        return true;
    };
    int made = 0;
    QSize last = layerSize();
    for (int sweep = 0; sweep < 2; ++sweep) {
        for (float angle = 40; angle < 220; angle += 3) {
            const float turned = angle < 130 ? angle : 260 - angle;
            Turn(turned);
            EXPECT_TRUE(holdsTheCard()) << turned;
            const QSize size = layerSize();
            made += size != last ? 1 : 0;
            last = size;
        }
    }
    // At each step of its outline, 38 times.
    EXPECT_LE(made, 15);
    EXPECT_THAT(ColorOf(Centre), LooksLike("red"));
    EXPECT_THAT(ColorOf(RightEdge), LooksLike("lime"));

    // The window's size changes the card's outline on it, whatever the layer held before.
    const QSize window = Engine::Window()->size();
    for (const QSize size : {window * 0.7, window * 1.2, window}) {
        Engine::Window()->resize(size);
        Turn(60);
        EXPECT_TRUE(holdsTheCard()) << size.width();
    }
    EXPECT_THAT(ColorOf(Centre), LooksLike("red"));
    EXPECT_THAT(ColorOf(RightEdge), LooksLike("lime"));
}

/// The sum over the pictures' pixels of the greatest difference of a channel.
double Difference(const QImage& one, const QImage& other) {
    double sum = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QColor a = one.pixelColor(x, y);
            const QColor b = other.pixelColor(x, y);
            const int difference = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                             std::abs(a.blue() - b.blue())});
            sum += difference;
        }
    }
    return sum;
}

// A card of faces and a rim smooths its own outline, straight onto the screen, and comes close to what a
// layer with many samples shows. A surface that would multiply what lies under the picture keeps the layer,
// and so does one that covers another on the same mesh: the rim's pixels would show a share of the one under.
TEST_P(ThickCardTest, ACardAloneSmoothsItsOwnOutlineWithoutALayer) {
    if (GetParam() < 2) {
        GTEST_SKIP() << "Unsmoothed, nothing smooths its outline.";
    }
    const Ref<Camera> eye = Named<Camera>("Eye");
    EXPECT_FALSE(eye->SmoothsOutlines()) << "Sparks have no outline of their own.";
    Named("Sparks")->SetActive(false);
    // Unlit, the foil multiplies by white, and adds and covers nothing.
    const Ref<Material> foil = Named<MeshRenderer>("Front")->GetMaterial(1);
    foil->SetBlend(Material::BlendMode::Multiply);
    for (const float angle : {40.0F, 100.0F}) {
        Turn(angle);
        EXPECT_FALSE(eye->SmoothsOutlines()) << angle;
        EXPECT_EQ(LayeredItems().size(), 1) << angle;
        const QImage layered = Screenshot(QString("thick-card-layered-%1").arg(angle));

        foil->SetBlend(Material::BlendMode::Transparency);
        StepFrames();
        EXPECT_FALSE(eye->SmoothsOutlines()) << angle;
        foil->SetBlend(Material::BlendMode::Add);
        StepFrames();
        EXPECT_TRUE(eye->SmoothsOutlines()) << angle;
        EXPECT_TRUE(LayeredItems().isEmpty()) << angle;
        const QImage outlined = Screenshot(QString("thick-card-outlined-%1").arg(angle));
        EXPECT_THAT(ColorAt(outlined, OnScreen(Centre)), LooksLike(angle < 90 ? "red" : "blue")) << angle;
        EXPECT_THAT(ColorAt(outlined, At(20, 20)), LooksLike("#101828")) << angle;

        Camera::SetAntiAliasing(0);
        StepFrames();
        const QImage unsmoothed = Screenshot(QString("thick-card-unsmoothed-%1").arg(angle));
        Camera::SetAntiAliasing(GetParam());
        foil->SetBlend(Material::BlendMode::Multiply);
        StepFrames();

        // Along the edges, where the face and the rim meet too: about 0.45 of it, at both angles.
        EXPECT_LT(Difference(outlined, layered), 0.6 * Difference(unsmoothed, layered)) << angle;
    }
}

// Drawn straight, each surface of a faded picture would show those under it, as the rim under the face's
// edge; and a card beside the middle, seen just past its edge, sorts its face before its rim, which would
// then reach over the face. Both keep the layer while they last.
TEST_P(ThickCardTest, AFadedPictureOrAFaceDrawnBeforeItsRimKeepsTheLayer) {
    if (GetParam() < 2) {
        GTEST_SKIP() << "Unsmoothed, nothing smooths its outline.";
    }
    const Ref<Camera> eye = Named<Camera>("Eye");
    Named("Sparks")->SetActive(false);
    Named<MeshRenderer>("Front")->GetMaterial(1)->SetBlend(Material::BlendMode::Add);
    QQuickItem* table = eye->Viewport()->Item();
    StepFrames();
    EXPECT_TRUE(eye->SmoothsOutlines());

    table->setOpacity(0.5);
    StepFrames();
    EXPECT_FALSE(eye->SmoothsOutlines());
    EXPECT_EQ(LayeredItems().size(), 1);
    table->setOpacity(1);
    StepFrames();
    EXPECT_TRUE(eye->SmoothsOutlines());

    card->SetLocalPosition({1, 0, 0});
    for (const auto& [angle, outlines] : {std::pair(60.0F, true), {94.0F, false}, {-94.0F, true}}) {
        Turn(angle);
        EXPECT_EQ(eye->SmoothsOutlines(), outlines) << angle;
        EXPECT_EQ(LayeredItems().size(), outlines ? 0 : 1) << angle;
    }
}

// Each surface that smooths its outline is drawn by the shader baked for that shape alone, which draws what
// the shader for every shape and stencil draws: a material that compares with a stencil takes that one.
TEST_P(ThickCardTest, TheShaderBakedForAnOutlineAloneDrawsTheSamePicture) {
    if (GetParam() < 2) {
        GTEST_SKIP() << "Unsmoothed, nothing smooths its outline.";
    }
    Named("Sparks")->SetActive(false);
    Named<MeshRenderer>("Front")->GetMaterial(1)->SetBlend(Material::BlendMode::Add);
    std::vector<Ref<Material>> materials;
    for (const char* name : {"Front", "Back", "Edge"}) {
        const Ref<MeshRenderer> renderer = Named<MeshRenderer>(name);
        for (int slot = 0; slot < renderer->MaterialCount(); ++slot) {
            materials.push_back(renderer->GetMaterial(slot));
        }
    }
    for (const float angle : {40.0F, 100.0F}) {
        for (const Ref<Material>& material : materials) {
            material->SetInt(ShaderProperties::StencilComparison, 0);
        }
        Turn(angle);
        ASSERT_TRUE(Named<Camera>("Eye")->SmoothsOutlines()) << angle;
        const QImage baked = Grab();
        // Compared with no mark, the stencil's test always passes.
        for (const Ref<Material>& material : materials) {
            material->SetInt(ShaderProperties::StencilComparison, StencilMarks::NotEqual);
        }
        StepFrames();
        EXPECT_EQ(Difference(baked, Grab()), 0) << angle;
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, ThickCardTest, testing::Values(0, 4));

} // namespace
} // namespace Vexlin::Testing
