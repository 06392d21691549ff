/*
 * Checks how materials and the surfaces that use them reach the screen. A drawing test builds a
 * material from a snippet of markup, puts it on an item over a plain grey ground, then grabs the
 * picture and compares the colour at chosen points, often changing the material or surface between
 * grabs. Where a grab shows the ground's grey, the surface left that point untouched. Items shown
 * later are drawn over earlier ones, so the order of showing matters where two overlap. One test
 * instead runs the real frame loop and counts frames, and two look at which baked shader stages
 * exist or are chosen, without grabbing anything.
 */
#include "engine/rendering/MeshShapes.h"
#include "engine/rendering/ShaderProperties.h"
#include "engine/rendering/StencilMarks.h"
#include "engine/rendering/SurfaceItem.h"
#include "engine/rendering/SurfaceMaterial.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/engine/Pixels.h"
#include "tests/support/engine/SurfaceShaders.h"

#include <QEventLoop>
#include <QMutex>
#include <QTimer>

#include <private/qshader_p.h>

namespace Vexlin::Testing {
namespace {

// Reads a clock that never steps backwards, so times taken on different threads can be compared.
// Only differences between readings mean anything, as the starting point is arbitrary.
double SteadySeconds() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Gives each test a fresh grey ground of 1125 by 1125, larger than Square, so that points and
// expected colours can be written as plain constants.
class MaterialTest : public EngineTest {
protected:
    static constexpr QRectF Square{0, 0, 1000, 1000};
    static constexpr QPointF Middle{500, 500};

    MaterialTest() { Instantiate(R"(Rectangle { width: 1125; height: 1125; color: "#404040" })"); }

    /// Draws a rectangle with the material, over all that is there.
    QQuickItem& Show(const Ref<Material>& material, QRectF area = Square) {
        // The function captures copies of the Ref and the area, so it can be called after Show has
        // returned. It asks the Ref for the material at each call instead of keeping a bare
        // pointer.
        auto* item =
            new SurfaceItem([=] { return std::vector<Surface>{{Mesh::ForItem(area), material.Get()}}; });
        SceneObject::Of(item)->SetParent({});
        return *item;
    }

    // The body is pasted between the braces of a Material declaration, so it must be valid QML
    // there, with several properties parted by semicolons.
    Ref<Material> Author(const QString& body) {
        return TemplateFrom("Material {" + body + "}").CreateAsset<Material>(Engine::Stage());
    }

    /// Opaque red on the left, and transparent on the right.
    static TexturePtr HalfRed() {
        // The format needs an alpha channel for the right half. With one row, the loop writes
        // every pixel: 0 to 31 are red and 32 to 63 are transparent. Each call makes a new
        // texture, so changing one leaves the others alone.
        QImage image(64, 1, QImage::Format_ARGB32);
        for (int x = 0; x < image.width(); ++x) {
            image.setPixelColor(x, 0, x < image.width() / 2 ? Qt::red : Qt::transparent);
        }
        return Texture::FromImage(image);
    }
};

// The expected colours follow from the ground #404040 and the material #c08000. For 1 and 1 they
// are added: c0 + 40 overflows and stops at ff, 80 + 40 gives c0, and 00 + 40 gives 40. For 2 and
// 0 they are multiplied, so c0 becomes 30, and for 2 and 3 the result is twice that, 60.
TEST_F(MaterialTest, BlendFactorsAndFadingReachTheScreen) {
    struct Case {
        int source;
        int destination;
        const char* color;
        const char* halfFaded;
    };
    const Ref<Material> material = Author(R"(color: "#c08000")");
    QQuickItem& item = Show(material);
    for (const Case& blend : {Case{5, 10, "#c08000", "#806020"}, Case{1, 1, "#ffc040", "#a08040"},
                              Case{2, 0, "#302000", "#383020"}, Case{2, 3, "#604000", "#504020"}}) {
        material->SetInt(ShaderProperties::SourceBlend, blend.source);
        material->SetInt(ShaderProperties::DestinationBlend, blend.destination);
        item.setOpacity(1);
        EXPECT_THAT(ColorAt(Grab(), Middle), LooksLike(blend.color));
        // Fading must weaken what the surface adds to the ground, whatever the factors. For 5 and
        // 10, c0 over 40 at half gives 80. For 1 and 1, half of c0 is 60, and 60 + 40 gives a0,
        // which is not the midpoint of the clipped ff and 40.
        item.setOpacity(0.5);
        EXPECT_THAT(ColorAt(Grab(), Middle), LooksLike(blend.halfFaded));
    }
}

TEST_F(MaterialTest, PropertiesKeywordsAndTimeReachTheShaderAndCopiesGoTheirOwnWay) {
    // _Intensity is declared without a value, so it starts at QML's default of 0 and the first
    // grab shows bare ground.
    const Ref<Material> foil =
        Author(R"(shader: "TestFoil"; property color _Sheen: "lime"; property real _Intensity)");
    Show(foil);
    StepTime(0.5s);
    EXPECT_THAT(ColorAt(Grab(), Middle), LooksLike("#404040"));

    foil->setProperty("_Intensity", 1);
    EXPECT_THAT(ColorAt(Grab(), Middle), LooksLike("lime"));
    // The lit part moves with time: at 0.5 seconds it covers x = 500, and 0.3 seconds later it has
    // left there and covers x = 800.
    StepTime(0.3s);
    EXPECT_THAT(ColorAt(Grab(), Middle), LooksLike("#404040"));
    EXPECT_THAT(ColorAt(Grab(), {800, 500}), LooksLike("lime"));

    const Ref<Material> copy = foil->Copy(foil.Get());
    copy->EnableKeyword("_SOLID");
    copy->SetColor("_Sheen", Color(0, 0, 1));
    // The copy covers only the top strip. At x = 100 the moving light of the original is far away,
    // so blue there shows that the keyword took effect, while lime at y = 500 shows that the
    // original kept its own colour and keywords.
    Show(copy, {0, 0, 1000, 100});
    EXPECT_THAT(ColorAt(Grab(), {100, 50}), LooksLike("blue"));
    EXPECT_THAT(ColorAt(Grab(), {800, 500}), LooksLike("lime"));
    // The keyword was enabled on the copy alone, yet the original has the property too: the answer
    // does not depend on the material having been given a value.
    EXPECT_TRUE(foil->HasProperty("_SOLID"));
    EXPECT_FALSE(foil->HasProperty("_Unknown"));
}

// A surface whose shader is animated, alone on a still screen, is drawn again at the screen's pace by the
// loop on the system's clock, with nothing else asking for frames; hidden or gone, it asks for none. Each
// look is one wait, since any timer of the test's own wakes the loop, and counts what came in its last half
// second. Wide bounds, for a loaded machine and a display where other tests' windows come and go: sixty
// frames a second draw 30 in half a second, and the idle pace runs 5.
TEST_F(MaterialTest, AnAnimatedSurfaceAloneIsDrawnAtTheScreensPaceUntilHiddenOrGone) {
    const Ref<Material> foil =
        Author(R"(shader: "TestFoil"; property color _Sheen: "lime"; property real _Intensity: 1)");
    QQuickItem& surface = Show(foil, {0, 0, 200, 200});
    ShowWindow();
    PhoneWindow* const window = Engine::Window();
    struct Swaps {
        QMutex lock;
        std::vector<double> at;
    };
    // The thread that draws may still be in the handler as it is disconnected.
    const auto swaps = std::make_shared<Swaps>();
    // A direct connection runs the handler on whichever thread emits the signal, which may be the
    // one that draws, so the times are kept under a lock and are taken at the swap itself, not
    // when the test's thread gets round to it.
    const QMetaObject::Connection counting = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [swaps] {
            const QMutexLocker locked(&swaps->lock);
            swaps->at.push_back(SteadySeconds());
        },
        Qt::DirectConnection);
    // This list has no lock, so it relies on Started calling its handlers on the test's own
    // thread. The listener is declared after it and so is destroyed first.
    std::vector<double> frames;
    QObject listener;
    FrameLoop::Started.Add(&listener, [&frames] { frames.push_back(SteadySeconds()); });
    window->SetDrawsChanges(true);
    FrameLoop::Start();
    struct Counted {
        long swaps = 0;
        long frames = 0;
    };
    // Waits 1.2 seconds in an event loop, so that the frame loop can run, then counts only times
    // within the last 0.5. The first 0.7 seconds let the effects of showing, hiding or destroying
    // settle.
    const auto look = [&] {
        QEventLoop loop;
        QTimer::singleShot(1200ms, &loop, &QEventLoop::quit);
        loop.exec();
        const double since = SteadySeconds() - 0.5;
        const auto later = [since](double at) { return at >= since; };
        const QMutexLocker locked(&swaps->lock);
        return Counted{std::ranges::count_if(swaps->at, later), std::ranges::count_if(frames, later)};
    };

    const Counted shown = look();
    EXPECT_GE(shown.swaps, 12) << "The surface stopped being drawn, or was drawn at the idle pace.";
    EXPECT_GE(shown.frames, 12);
    surface.setVisible(false);
    const Counted hidden = look();
    // The bound of 3 lies below the 5 that the idle pace would give, so a hidden surface redrawn
    // even at that pace fails. Only swaps are checked, since the loop itself may go on idling.
    EXPECT_LE(hidden.swaps, 3) << "A hidden surface is drawn still.";
    surface.setVisible(true);
    const Counted again = look();
    EXPECT_GE(again.swaps, 12) << "Shown again, the surface was not drawn again.";
    // The reference to the surface must not be used after this.
    Destroy(SceneObject::Of(&surface));
    const Counted gone = look();
    EXPECT_LE(gone.swaps, 3) << "A surface that has gone is drawn still.";

    // The window comes from the engine and is not owned by this test, so the loop, the connection
    // and the drawing switch are all put back by hand.
    FrameLoop::Stop();
    QObject::disconnect(counting);
    window->SetDrawsChanges(false);
}

TEST_F(MaterialTest, ATiledTextureFollowsItsWrapMode) {
    // The first component doubles the texture across, so it spans 0 to 2 over the square. The
    // point x = 625 samples at 1.25 and x = 875 at 1.75, both beyond the texture's end. Repeat
    // turns these into 0.25, red, and 0.75, transparent; Mirror turns them into 0.75 and 0.25;
    // Clamp holds both at the transparent edge.
    const Ref<Material> material = Author("property vector4d _MainTex_ST: Qt.vector4d(2, 1, 0, 0)");
    material->SetMainTexture(HalfRed());
    Show(material);
    for (const auto& [mode, third, fourth] : {std::tuple(TextureWrapMode::Clamp, "#404040", "#404040"),
                                              std::tuple(TextureWrapMode::Repeat, "red", "#404040"),
                                              std::tuple(TextureWrapMode::Mirror, "#404040", "red")}) {
        // The mode is changed on the texture that the material already holds, so the next grab
        // must notice it without the material being given anything new.
        material->MainTexture()->SetWrapMode(mode);
        const QImage picture = Grab();
        EXPECT_THAT(ColorAt(picture, {625, 500}), LooksLike(third));
        EXPECT_THAT(ColorAt(picture, {875, 500}), LooksLike(fourth));
    }
}

TEST_F(MaterialTest, AStencilKeepsLaterSurfacesInsideOrOutsideTheMarkedShape) {
    // The marker writes no colour of its own, and clipping by alpha keeps its transparent half
    // from leaving a mark. Of its area, x from 200 to 800 and y from 200 to 500, only the part
    // left of x = 500 is marked.
    const Ref<Material> marker = Author("property int _Stencil: 1; property int _StencilOp: 2;"
                                        "property int _ColorMask: 0; property bool _UseUIAlphaClip: true");
    marker->SetMainTexture(HalfRed());
    const Ref<Material> masked =
        Author(R"(color: "blue"; property int _Stencil: 1; property int _StencilComp: 3)");
    // The marker must be shown first, since the masked surface compares with marks that are
    // already there.
    Show(marker, {200, 200, 600, 300});
    Show(masked);
    // The points lie in the marked half, in the clipped half, and below the marker altogether. All
    // three are read from one picture.
    const auto colors = [this] {
        const QImage picture = Grab();
        return std::array{ColorAt(picture, {300, 300}), ColorAt(picture, {700, 300}),
                          ColorAt(picture, {300, 700})};
    };

    EXPECT_THAT(colors(),
                testing::ElementsAre(LooksLike("blue"), LooksLike("#404040"), LooksLike("#404040")));
    masked->SetInt(ShaderProperties::StencilComparison, StencilMarks::NotEqual);
    EXPECT_THAT(colors(), testing::ElementsAre(LooksLike("#404040"), LooksLike("blue"), LooksLike("blue")));
}

// The software rasteriser runs every branch of a shader for every pixel: a surface is drawn by the shader
// baked for the outline that it smooths alone, unless its material compares with a stencil's mark.
TEST_F(MaterialTest, EachSurfaceIsDrawnByTheShaderBakedForWhatItNeedsAlone) {
    using Variant = Shader::Variant;
    // The variant follows from the three inputs together: a face or rim gets its own only if it
    // smooths its outline, a plain quad has no outline to smooth, and a masked material gives Any
    // whatever the mesh.
    struct Case {
        MeshPtr mesh;
        bool smoothsOutline;
        bool masked;
        Variant variant;
    };
    const MeshPtr face = MeshShapes::CardFront({2, 3, 0.1F}, 0.2F);
    const MeshPtr rim = MeshShapes::CardEdge({2, 3, 0.1F}, 0.2F);
    const MeshPtr quad = Mesh::ForItem(Square);
    const Ref<Material> plain = Author("");
    const Ref<Material> masked = Author("property int _Stencil: 1; property int _StencilComp: 6");
    const std::vector<Case> cases{
        {face, true, false, Variant::Face},       {rim, true, false, Variant::Rim},
        {face, false, false, Variant::NoOutline}, {quad, true, false, Variant::NoOutline},
        {face, true, true, Variant::Any},         {quad, false, true, Variant::Any},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const Case& test = cases[index];
        // The surface takes a bare pointer, so the two materials are held by Refs for the whole
        // test.
        const Surface surface{.mesh = test.mesh,
                              .material = (test.masked ? masked : plain).Get(),
                              .smoothsOutline = test.smoothsOutline};
        const SurfaceMaterial drawing(surface, nullptr);
        EXPECT_EQ(drawing.GetVariant(), test.variant) << index;
        // Qt's scene graph tells materials apart by type and picks the shader by it, so the type
        // must agree with the variant or a surface could be drawn by another's shader.
        EXPECT_EQ(drawing.type(), Shader::Default().SceneGraphType(test.variant)) << index;
    }
    for (const Variant variant : {Variant::NoOutline, Variant::Face, Variant::Rim}) {
        // Addresses are compared, so a variant that merely handed back the stage given for no
        // argument would fail here.
        EXPECT_NE(&Shader::Default().FragmentStage(variant), &Shader::Default().FragmentStage())
            << int(variant);
        EXPECT_TRUE(Shader::Default().FragmentStage(variant).isValid()) << int(variant);
    }
}

// Which shaders are baked for each outline alone is read from their files as the build is configured: an edit
// that makes a shader draw surfaces configures it again, so an incremental build has those stages too.
TEST_F(MaterialTest, EveryShaderThatDrawsSurfacesIsBakedForEachOutlineAlone) {
    const SurfaceShaders found = FindSurfaceShaders(u":/engine/");
    // Without a lower bound, a search that found no shaders would leave the next check passing on
    // an empty list.
    EXPECT_GE(found.count, 2);
    EXPECT_THAT(found.unbaked, testing::IsEmpty());
}

TEST_F(MaterialTest, ASurfaceIsDrawnAsItNowIsWhetherItMovedOrItsValuesChanged) {
    const Ref<Material> material = Author(R"(color: "#c08000")");
    Surface surface{.mesh = Mesh::ForItem({0, 0, 400, 400}), .material = material.Get()};
    // The function reads the local surface by reference and returns a copy at each call, so the
    // edits below reach the item the next time it asks.
    auto* item = new SurfaceItem([&surface] { return std::vector<Surface>{surface}; });
    SceneObject::Of(item)->SetParent({});
    const auto colors = [this, item] {
        // The item cannot see that the local surface was edited, so it has to be told to draw
        // again before the grab.
        item->update();
        const QImage picture = Grab();
        return std::array{ColorAt(picture, {100, 200}), ColorAt(picture, {300, 200}),
                          ColorAt(picture, {600, 700}), ColorAt(picture, {800, 700})};
    };
    EXPECT_THAT(colors(), testing::ElementsAre(LooksLike("#c08000"), LooksLike("#c08000"),
                                               LooksLike("#404040"), LooksLike("#404040")));

    // The shape moves from 0–400 to 500–900 on both axes. The last two points are the first two
    // moved by 500, so each pair falls in the shape's left and right halves.
    surface.toItem.translate(500, 500);
    EXPECT_THAT(colors(), testing::ElementsAre(LooksLike("#404040"), LooksLike("#404040"),
                                               LooksLike("#c08000"), LooksLike("#c08000")));
    // The tint multiplies the colour: half of c0 is 60 and half of 80 is 40.
    surface.tint = Color(0.5F, 0.5F, 0.5F);
    EXPECT_THAT(colors(), testing::ElementsAre(LooksLike("#404040"), LooksLike("#404040"),
                                               LooksLike("#604000"), LooksLike("#604000")));
    // The override replaces the material's colour, but the tint still applies, so full blue comes
    // out as 80.
    surface.overrides.SetColor(ShaderProperties::MainColor, Color(0, 0, 1));
    EXPECT_THAT(colors(), testing::ElementsAre(LooksLike("#404040"), LooksLike("#404040"),
                                               LooksLike("#000080"), LooksLike("#000080")));
    // An override changed in place is drawn as it now is, though the surface still has one.
    surface.overrides.SetColor(ShaderProperties::MainColor, Color(0, 1, 0));
    EXPECT_THAT(colors(), testing::ElementsAre(LooksLike("#404040"), LooksLike("#404040"),
                                               LooksLike("#008000"), LooksLike("#008000")));
    // With the override gone, the material's own #c08000 multiplies the texture: red keeps c0 and
    // loses its green, and the transparent right half shows the ground.
    surface.texture = HalfRed();
    surface.overrides.Clear();
    surface.tint = Color::White();
    EXPECT_THAT(colors(), testing::ElementsAre(LooksLike("#404040"), LooksLike("#404040"),
                                               LooksLike("#c00000"), LooksLike("#404040")));
    // Here the material changes rather than the surface, together with a return to the starting
    // place, so both must be picked up in one redraw.
    material->SetMainColor(Color::White());
    surface.toItem = {};
    EXPECT_THAT(colors(), testing::ElementsAre(LooksLike("red"), LooksLike("#404040"), LooksLike("#404040"),
                                               LooksLike("#404040")));
}

TEST_F(MaterialTest, AValueSetAgainTellsOfAChangeOnlyWhenItDiffersAndLeavesEarlierCopiesAsTheyWere) {
    const Ref<Material> material = Author(R"(color: "#c08000")");
    Show(material);
    EXPECT_THAT(ColorAt(Grab(), Middle), LooksLike("#c08000"));
    int changes = 0;
    QObject::connect(material.Get(), &Material::Changed, [&changes] { ++changes; });
    // Copies just the block of values out of the material. Later changes to the material must not
    // show through it.
    const MaterialPropertyBlock before = *material;
    const QVector4D original = before.GetVector(ShaderProperties::MainColor);

    material->SetColor(ShaderProperties::MainColor, Color(0, 0, 1));
    // The same colour again must not signal, so the count stays at 1.
    material->SetColor(ShaderProperties::MainColor, Color(0, 0, 1));
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(ColorAt(Grab(), Middle), LooksLike("blue"));
    EXPECT_EQ(before.GetVector(ShaderProperties::MainColor), original);
    // Shows that the material really did change, without which the check on the copy would prove
    // nothing.
    EXPECT_NE(material->GetVector(ShaderProperties::MainColor), original);

    // A value stands in for a whole array of the same name.
    material->SetFloatArray("_Weights", {1, 2});
    // The single value replaces both elements, and reading it as an array gives one vector with 3
    // in its first component. The array and the value each signal once, taking the count from 1 to
    // 3.
    material->SetFloat("_Weights", 3);
    EXPECT_EQ(material->GetVectorArray("_Weights"), QList<QVector4D>({{3, 0, 0, 0}}));
    EXPECT_EQ(changes, 3);
}

TEST_F(MaterialTest, AnUnknownShaderIsReportedAndDrawnMagenta) {
    // The expectation is set before the material is made, so it is in place whenever the report
    // comes.
    ExpectProblem("There is no shader named Shimmer");
    const Ref<Material> material = Author(R"(shader: "Shimmer")");
    Show(material);
    EXPECT_THAT(ColorAt(Grab(), Middle), LooksLike("magenta"));

    // The shown item's function still holds its Ref when the material is deleted. The surface must
    // then be drawn plain white, neither magenta as for an unknown shader nor left out to show the
    // grey ground.
    delete material.Get();
    EXPECT_THAT(ColorAt(Grab(), Middle), LooksLike("white"));
}

} // namespace
} // namespace Vexlin::Testing
