#include "cards/effects/vfx/CollectibleVfx.h"
#include "cards/effects/vfx/VfxView.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Texture.h"
#include "engine/space/Renderer.h"
#include "engine/time/Clock.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/engine/FakeGyroscope.h"
#include "tests/support/engine/Pixels.h"
#include "tests/support/engine/SurfaceShaders.h"

#include <QPainter>

namespace Vexlin::Testing {
namespace {

using namespace Collectibles;

// The card's face, with its effect's place lending it. The face lies 0.025 in front of its object, and the
// sheet 0.04 in front of its effect: the effect stands 0.015 behind, so that the sheet lies in the face's
// plane, and the two pictures differ only by how they are drawn, not by where.
constexpr auto Scene = R"(
SceneObject {
    anchors.fill: parent
    SpaceObject { localPosition: Qt.vector3d(0, 0, -6); Camera { backgroundColor: "#101018" } }
    MeshObject {
        id: face
        objectName: "Face"
        shape: MeshFilter.CardFront; size: Qt.vector3d(2.3, 3.2, 0.05); cornerRadius: 0.12
        materials: Material {}
        VfxView { objectName: "Place"; pairingKey: "mesh"; faces: [face] }
        SpaceObject { objectName: "Behind"; localPosition: Qt.vector3d(0, 0, 0.015); %1 { objectName: "Effect" } }
    }
})";

/// A face picture with something in every part, so that a light drawn at the wrong place, or a picture read
/// from the wrong texture, shows.
TexturePtr FacePicture() {
    QImage image(256, 356, QImage::Format_RGBA8888);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 256, 356);
    gradient.setColorAt(0, QColor("#283c6e"));
    gradient.setColorAt(1, QColor("#6e2830"));
    painter.fillRect(image.rect(), gradient);
    painter.fillRect(QRect(40, 60, 176, 120), QColor("#d8c8a0"));
    painter.end();
    return Texture::FromImage(image);
}

// The effects' time stands still and the phone lies level, so that two pictures of a test differ only by how
// they were drawn.
class FaceLightPictureTest : public EngineTest {
protected:
    FaceLightPictureTest() { FakeGyroscope::Attach(); }
    ~FaceLightPictureTest() override { Clock::SetTimeScale(1); }

    TaskOutcome Start(const QString& effect) {
        root = Instantiate(QString(Scene).arg(effect));
        face = root->Find("Face")->GetComponent<Renderer>();
        face->GetMaterial()->SetMainTexture(FacePicture());
        vfx = root->Find("Face/Behind/Effect")->GetComponent<CollectibleVfx>();
        const Ref<VfxView> view = root->Find("Face")->GetComponent<VfxView>();
        const auto definition = std::make_shared<const CollectibleVfxDefinitionModel>(
            "light", 1, QList<VfxDataColorPair>{}, QList<VfxDataTexture2DPair>{}, ValueMap{});
        Await(view->Initialize(vfx, {}));
        const TaskOutcome outcome = Await(vfx->Initialize(
            view, nullptr, std::make_shared<VfxDataModel>(0, definition, QList<VfxDataTexture2DPair>{}),
            &handler, {}));
        sheet = vfx->Object()->Find("EffectSheet")->GetComponent<Renderer>();
        // Drawn after the face in the same plane, as it is drawn in front of it on a card.
        sheet->SharedMaterial()->SetRenderQueue(face->SharedMaterial()->RenderQueue() + 1);
        StepFrames(2);
        Clock::SetTimeScale(0);
        return outcome;
    }

    /// The shader of each surface that the face and the sheet give a camera.
    QStringList Drawn() const {
        QStringList shaders;
        for (const Renderer* renderer : {face.Get(), sheet.Get()}) {
            if (!renderer->IsActiveAndEnabled()) {
                continue;
            }
            for (const Surface& surface : renderer->Surfaces(QMatrix4x4())) {
                shaders.append(surface.shader ? surface.shader->Name() : surface.material->ShaderName());
            }
        }
        return shaders;
    }

    Ref<SceneObject> root;
    Ref<Renderer> face;
    Ref<Renderer> sheet;
    Ref<CollectibleVfx> vfx;
    ICollectibleVfxHandler handler;
};

// Each effect that adds light draws it in the face's own pass, and the picture is the face under its sheet.
// Each effect, drawn on its sheet or through the face, includes the surface's helpers through its own files,
// and is baked for each outline alone as a shader that includes them itself is.
TEST_F(FaceLightPictureTest, EachEffectIsBakedForEachOutlineAloneThroughTheFilesItIncludes) {
    const SurfaceShaders found = FindSurfaceShaders(u":/cards/effects/");
    EXPECT_GE(found.count, 2);
    EXPECT_EQ(found.count, found.files);
    EXPECT_THAT(found.unbaked, testing::IsEmpty());
}

TEST_F(FaceLightPictureTest, TheFaceDrawsTheLightOfEachAddingEffectAsItsSheetWould) {
    for (const auto& [effect, shader] : {std::pair{"HoloFoilMeshVfxTemplate", "HoloFoil"},
                                         std::pair{"GoldSweepMeshVfxTemplate", "GoldSweep"},
                                         std::pair{"GlowBorderMeshVfxTemplate", "GlowBorder"},
                                         std::pair{"RefractorSheenMeshVfxTemplate", "RefractorSheen"}}) {
        SCOPED_TRACE(effect);
        ASSERT_EQ(Start(effect), TaskOutcome::Success());
        EXPECT_EQ(Drawn(), QStringList{QString(shader) + "OnFace"});
        const QImage inOnePass = Screenshot(QString("effects/face-light-%1").arg(shader));
        sheet->SetLightOn(nullptr, nullptr);
        StepFrames();
        EXPECT_EQ(Drawn(), (QStringList{"Unlit", shader}));
        const QImage underItsSheet = Screenshot(QString("effects/face-light-%1-sheet").arg(shader));
        EXPECT_LE(LargestDifference(inOnePass, underItsSheet), 2);
        vfx->Cleanup();
        Destroy(root);
        Clock::SetTimeScale(1);
        StepFrames();
    }
}

// However the face itself is drawn, the picture is the face under its sheet: a faded or tinted face, an
// opaque one whose colour is half clear, and one whose blend or shader is no plain picture under added
// light, which the sheet lights again.
TEST_F(FaceLightPictureTest, TheFaceUnderTheLightKeepsItsOwnLook) {
    struct Look {
        const char* name;
        Color color;
        Material::BlendMode blend;
        QString shader;
        QStringList drawn;
    };
    const QStringList onFace{"RefractorSheenOnFace"};
    const QStringList apart{"Unlit", "RefractorSheen"};
    for (const Look& look :
         {Look{"faded", Color(1, 1, 1, 0.5F), Material::BlendMode::Transparency, "Unlit", onFace},
          Look{"tinted", Color(1, 0.6F, 0.3F), Material::BlendMode::Transparency, "Unlit", onFace},
          Look{"opaque", Color(1, 1, 1, 0.5F), Material::BlendMode::Opaque, "Unlit", onFace},
          Look{"added", Color(1, 1, 1, 0.5F), Material::BlendMode::Add, "Unlit", onFace},
          Look{"multiplied", Color(1, 1, 1), Material::BlendMode::Multiply, "Unlit", apart},
          Look{"lit", Color(1, 1, 1), Material::BlendMode::Transparency, "Lit",
               QStringList{"Lit", "RefractorSheen"}}}) {
        SCOPED_TRACE(look.name);
        ASSERT_EQ(Start("RefractorSheenMeshVfxTemplate"), TaskOutcome::Success());
        const Ref<Material> material = face->GetMaterial();
        material->SetShaderName(look.shader);
        material->SetMainColor(look.color);
        material->SetBlend(look.blend);
        StepFrames();
        EXPECT_EQ(Drawn(), look.drawn);
        const QImage drawn = Screenshot(QString("effects/face-light-look-%1").arg(look.name));
        sheet->SetLightOn(nullptr, nullptr);
        StepFrames();
        EXPECT_LE(LargestDifference(drawn, Grab()), 2);
        vfx->Cleanup();
        Destroy(root);
        Clock::SetTimeScale(1);
        StepFrames();
    }
}

// The face gives the light back, and draws its own picture alone, whenever the sheet would not add it.
TEST_F(FaceLightPictureTest, TheFaceGivesTheLightBackAsTheEffectIsSwitchedOffChangesBlendOrEnds) {
    ASSERT_EQ(Start("RefractorSheenMeshVfxTemplate"), TaskOutcome::Success());
    const QImage lit = Grab();

    vfx->SetActive(0, false);
    StepFrames();
    EXPECT_EQ(Drawn(), QStringList{"Unlit"});
    const QImage plain = Screenshot("effects/face-light-switched-off");
    EXPECT_GT(LargestDifference(lit, plain), 40);
    vfx->SetActive(0, true);
    StepFrames();
    EXPECT_EQ(Drawn(), QStringList{"RefractorSheenOnFace"});
    EXPECT_LE(LargestDifference(Grab(), lit), 1);

    // Faded out, the light adds nothing.
    handler.VfxSetMaterialFloat.Raise(0, MaterialOptions::PrimaryMaterial, "_Intensity", 0.0F);
    StepFrames();
    EXPECT_LE(LargestDifference(Grab(), plain), 1);
    handler.VfxSetMaterialFloat.Raise(0, MaterialOptions::PrimaryMaterial, "_Intensity", 1.0F);

    // A multiplying sheet is no sum over the face: the sheet draws it again.
    sheet->SharedMaterial()->SetBlend(Material::BlendMode::Multiply);
    StepFrames();
    EXPECT_EQ(Drawn(), (QStringList{"Unlit", "RefractorSheen"}));
    sheet->SharedMaterial()->SetBlend(Material::BlendMode::Add);
    StepFrames();
    EXPECT_EQ(Drawn(), QStringList{"RefractorSheenOnFace"});

    // Cleaned up, the effect gives the face back for good.
    vfx->Cleanup();
    StepFrames();
    EXPECT_EQ(face->LightDrawnHere(), nullptr);
    ASSERT_EQ(face->Surfaces(QMatrix4x4()).size(), 1U);
    EXPECT_EQ(face->Surfaces(QMatrix4x4()).front().shader, nullptr);
}

} // namespace
} // namespace Vexlin::Testing
