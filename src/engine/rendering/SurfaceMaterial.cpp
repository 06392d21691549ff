/*
 * Turns a surface into what Qt Quick's renderer needs: a shader variant, a uniform block, textures
 * and pipeline state. The constructor merges material, overrides and texture into `values`, which
 * the draws then read instead of the material. For a surface that merely moved, `Follow` replaces
 * the rest and keeps `values` and `variant`. At a draw, `Program` passes the renderer's calls to
 * the material at hand; writing the uniforms also tests and records stencil marks, so the result
 * depends on the surfaces drawn before.
 */
#include "engine/rendering/SurfaceMaterial.h"

#include "engine/rendering/ShaderProperties.h"
#include "engine/rendering/StencilMarks.h"
#include "engine/time/Clock.h"

#include <QSGTexture>

#include <cstring>

namespace Vexlin {
namespace {

using Pipeline = QSGMaterialShader::GraphicsPipelineState;

const QString VertexStageFile = ":/engine/rendering/shaders/Surface.vert.qsb";
constexpr int StencilShapeBinding = 2;
// In a uniform block of std140 layout each array element starts on a 16-byte boundary, even a lone
// float.
constexpr int ArrayStride = 16;
/// The shape whose outline `Surface.glsl` smooths.
const QString OutlineUniform = "outline";

/// The values of `_Cull`.
enum CulledFaces { NoFaces, FrontFaces, BackFaces };

/// What `Surface.glsl` does with the stencil's shape.
enum StencilTest { Always, Inside, Outside, Never };

const Material& MaterialOf(const Surface& surface) {
    static const Material plain;
    return surface.material ? *surface.material : plain;
}

const Shader& ShaderOf(const Surface& surface) {
    return surface.shader ? *surface.shader : MaterialOf(surface).GetShader();
}

QList<QVector4D> Scalar(float value) {
    return {{value, 0, 0, 0}};
}

QList<QVector4D> LightValues(const QList<SurfaceLight>& lights, QVector4D SurfaceLight::* member) {
    QList<QVector4D> result;
    std::ranges::transform(lights, std::back_inserter(result), std::mem_fn(member));
    return result;
}

/// The shape whose outline the shader smooths on the surface, if it does.
MeshOutline::Kind DrawnOutline(const Surface& surface) {
    return surface.smoothsOutline && surface.mesh ? surface.mesh->Outline().kind : MeshOutline::Kind::None;
}

/// The least that the shader must be baked for to draw the surface: the outline that it smooths there, and
/// no stencil's test unless the material compares with a mark.
Shader::Variant VariantFor(const Surface& surface, const MaterialPropertyBlock& values) {
    // Asked before any draw, when it is not yet known whether a mark will exist, so a comparison
    // alone calls for the full variant, whatever the outline.
    const int comparison = values.GetInt(ShaderProperties::StencilComparison);
    if (comparison == StencilMarks::Equal || comparison == StencilMarks::NotEqual) {
        return Shader::Variant::Any;
    }
    switch (DrawnOutline(surface)) {
    case MeshOutline::Kind::Face:
        return Shader::Variant::Face;
    case MeshOutline::Kind::Rim:
        return Shader::Variant::Rim;
    case MeshOutline::Kind::None:
        break;
    }
    return Shader::Variant::NoOutline;
}

// Without a mark nothing is equal to the reference, so `Equal` hides the whole surface and
// `NotEqual` shows all of it.
StencilTest TestFor(int comparison, bool isMarked) {
    if (comparison == StencilMarks::Equal) {
        return isMarked ? Inside : Never;
    }
    return comparison == StencilMarks::NotEqual && isMarked ? Outside : Always;
}

} // namespace

/// One for each shader; the renderer hands it the material of the node that is being drawn.
class SurfaceMaterial::Program : public QSGMaterialShader {
public:
    Program(const Shader& shader, Shader::Variant variant) {
        setShaderFileName(VertexStage, VertexStageFile);
        setShader(FragmentStage, shader.FragmentStage(variant));
        // Without this flag Qt Quick does not call `updateGraphicsPipelineState`, and blending,
        // colour mask and culling would keep their defaults.
        setFlag(UpdatesGraphicsPipelineState);
    }

    // May also put the stencil's shape among the material's textures, where `updateSampledImage`
    // finds it.
    bool updateUniformData(RenderState& state, QSGMaterial* material, QSGMaterial*) override {
        Of(material).WriteUniforms(*state.uniformData(), state.combinedMatrix(), state.opacity(),
                                   state.viewportRect().size());
        return true;
    }

    void updateSampledImage(RenderState& state, int binding, QSGTexture** texture, QSGMaterial* material,
                            QSGMaterial*) override {
        *texture = Of(material).textures.value(binding)->SceneGraphTexture(Of(material).window);
        (*texture)->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    }

    bool updateGraphicsPipelineState(RenderState& state, GraphicsPipelineState* pipeline,
                                     QSGMaterial* material, QSGMaterial*) override {
        // Drawing into a texture turns the picture upside down, and with it the sense of every triangle.
        const bool isUpsideDown = state.projectionMatrix()(1, 1) > 0;
        // A negative determinant mirrors the mesh and turns its triangles too. Two turns cancel
        // out: upside down with a determinant of -1 gives false.
        Of(material).ConfigurePipeline(*pipeline,
                                       isUpsideDown != (Of(material).surface.toWorld.determinant() < 0));
        return true;
    }

private:
    static SurfaceMaterial& Of(QSGMaterial* material) { return *static_cast<SurfaceMaterial*>(material); }
};

SurfaceMaterial::SurfaceMaterial(const Surface& surface, QQuickWindow* window)
    : shader(ShaderOf(surface)), window(window), surface(surface), source(surface.material),
      values(MaterialOf(surface)), time(Clock::Time()) {
    // Each surface has its own matrix and uniforms, so its vertices cannot be merged with others'.
    // `Blending` also keeps the surfaces in their stacking order, which the stencil marks rely on.
    setFlag(Blending | RequiresFullMatrix | NoBatching);
    // Drawing goes by `values`; the material's address stays in `source`, just for comparing.
    this->surface.material = nullptr;
    values.Merge(surface.overrides);
    if (surface.texture) {
        // Set after the overrides are merged, so the surface's texture wins over one among them.
        values.SetTexture(ShaderProperties::MainTexture, surface.texture);
    }
    for (const auto& [binding, name] : shader.Samplers().asKeyValueRange()) {
        const TexturePtr texture = values.GetTexture(name);
        // Every sampler of the shader needs a texture bound, so white fills in for a missing one.
        madeTextures.insert(binding, texture ? texture : Texture::White());
    }
    textures = madeTextures;
    variant = VariantFor(surface, values);
}

// The material is compared by address, so a change to its values goes unnoticed here; SurfaceNode
// tracks that with `drawingIsStale`.
bool SurfaceMaterial::IsMadeFrom(const Surface& other) const {
    // Overrides are set anew for each surface in each frame: the values must be the same.
    return other.material == source && &ShaderOf(other) == &shader && other.texture == surface.texture &&
           other.hidesBackFaces == surface.hidesBackFaces && DrawnOutline(other) == DrawnOutline(surface) &&
           other.overrides == surface.overrides;
}

// Call it only when `IsMadeFrom(moved)` holds, since `values` and `variant` are not worked out
// again. The mesh may differ, but the kind of outline drawn may not.
void SurfaceMaterial::Follow(const Surface& moved) {
    surface = moved;
    time = Clock::Time();
    surface.material = nullptr;
    // Drops the stencil shape that an earlier draw may have added.
    textures = madeTextures;
}

QSGMaterialShader* SurfaceMaterial::createShader(QSGRendererInterface::RenderMode) const {
    return new Program(shader, variant);
}

void SurfaceMaterial::WriteUniforms(QByteArray& block, const QMatrix4x4& itemToClipSpace, float opacity,
                                    QSize pixels) {
    // Whatever is not written below reads as zero, such as the places of lights that the surface
    // lacks.
    block.fill(0);
    for (auto uniform = shader.Uniforms().keyBegin(); uniform != shader.Uniforms().keyEnd(); ++uniform) {
        // The material's values go first, so that the engine's own below win where a name is the
        // same.
        Write(block, *uniform, values.GetVectorArray(*uniform));
    }
    const QMatrix4x4 toClipSpace = itemToClipSpace * surface.toItem;
    Write(block, "toClipSpace", toClipSpace);
    Write(block, "toWorld", surface.toWorld);
    // The inverse transpose keeps normals upright under uneven scaling: with a scale of (2, 1, 1),
    // the normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the edge (1, -1, 0), now
    // (2, -1, 0). For a matrix without an inverse, Qt gives the identity.
    Write(block, "normalToWorld", surface.toWorld.inverted().transposed());
    Write(block, "tint", {ToVector4D(surface.tint)});
    Write(block, "cameraPosition", {surface.cameraPosition});
    Write(block, "lightPositions", LightValues(surface.lights, &SurfaceLight::position));
    Write(block, "lightColors", LightValues(surface.lights, &SurfaceLight::color));
    Write(block, "opacity", Scalar(opacity));
    Write(block, "blendMode", Scalar(static_cast<float>(Material::BlendOf(values))));
    Write(block, ShaderProperties::Time, Scalar(static_cast<float>(time)));
    WriteOutline(block, pixels);
    ApplyStencil(block, toClipSpace);
}

Material::BlendMode SurfaceMaterial::BlendOf(const Surface& surface) {
    // Read beneath the surface's own values: a copy of the material's with them merged in is a copy of all.
    const Material& material = MaterialOf(surface);
    return Material::BlendOf(
        material.GetVectorArrayBeneath(surface.overrides, ShaderProperties::SourceBlend),
        material.GetVectorArrayBeneath(surface.overrides, ShaderProperties::DestinationBlend));
}

// Does not look at `smoothsOutline`: this tells whether smoothing is possible, not whether it was
// asked for.
bool SurfaceMaterial::SmoothsOwnOutline(const Surface& surface) {
    const Material::BlendMode blend = BlendOf(surface);
    return surface.mesh && surface.mesh->Outline().kind != MeshOutline::Kind::None &&
           ShaderOf(surface).Uniforms().contains(OutlineUniform) && blend != Material::BlendMode::Multiply &&
           blend != Material::BlendMode::Multiply2X;
}

void SurfaceMaterial::WriteOutline(QByteArray& block, QSize pixels) const {
    if (!surface.smoothsOutline || !surface.mesh) {
        return;
    }
    const MeshOutline& outline = surface.mesh->Outline();
    const Vector2 half = outline.size / 2;
    // The sign of x carries the mirroring: a mirrored outline of 200 by 100 gives -100 and 50.
    Write(block, OutlineUniform,
          {{outline.mirrored ? -half.x : half.x, half.y, outline.cornerRadius, float(outline.kind)}});
    // Clip space runs from -1 to 1, so half the picture's size is the number of pixels to one
    // unit: 400 and 300 for 800 by 600.
    Write(
        block, "outlineReach",
        {{float(outline.cornerSteps), outline.depth, float(pixels.width()) / 2, float(pixels.height()) / 2}});
}

void SurfaceMaterial::ApplyStencil(QByteArray& block, const QMatrix4x4& toClipSpace) {
    const int reference = values.GetInt(ShaderProperties::StencilReference);
    // Looked up before this surface writes its own mark below, so one that both compares and
    // replaces is tested against an earlier surface.
    const std::optional<StencilMark> mark = StencilMarks::Find(reference);
    const StencilTest test = TestFor(values.GetInt(ShaderProperties::StencilComparison), mark.has_value());
    Write(block, "stencilTest", Scalar(test));
    if (test == Inside || test == Outside) {
        // Leads from the mesh through clip space to the marking surface's texture coordinates.
        Write(block, "toStencilShape", mark->fromClipSpace * toClipSpace);
        textures.insert(StencilShapeBinding, mark->shape);
    }
    if (values.GetInt(ShaderProperties::StencilOperation) == StencilMarks::Replace && surface.mesh) {
        const TexturePtr picture = values.GetTexture(ShaderProperties::MainTexture);
        const bool clipsAlpha = picture && values.GetInt(ShaderProperties::AlphaClip) != 0;
        // Without alpha clipping, white stands in for the picture, so that its transparent parts
        // are marked too.
        StencilMarks::Write(reference, *surface.mesh, toClipSpace, clipsAlpha ? picture : Texture::White());
    }
}

// Elements beyond the uniform's length are dropped. A name that the shader lacks yields a default
// `Uniform`, whose `arrayLength` must be 0 for nothing to be written.
void SurfaceMaterial::Write(QByteArray& block, const QString& name, const QList<QVector4D>& elements) const {
    const Shader::Uniform uniform = shader.Uniforms().value(name);
    const qsizetype count = std::min<qsizetype>(elements.size(), uniform.arrayLength);
    for (qsizetype index = 0; index < count; ++index) {
        // With an offset of 64, element 2 starts at byte 96. Just the uniform's own components are
        // copied, since another uniform may be packed right behind a short one.
        std::memcpy(block.data() + uniform.offset + index * ArrayStride, &elements[index],
                    uniform.components * sizeof(float));
    }
}

// Copies 64 bytes whatever the uniform's declared size, so it must be a mat4. Qt stores the matrix
// by columns, as GLSL reads it.
void SurfaceMaterial::Write(QByteArray& block, const QString& name, const QMatrix4x4& matrix) const {
    constexpr std::size_t MatrixBytes = 16 * sizeof(float);
    if (shader.Uniforms().contains(name)) {
        std::memcpy(block.data() + shader.Uniforms()[name].offset, matrix.constData(), MatrixBytes);
    }
}

void SurfaceMaterial::ConfigurePipeline(Pipeline& pipeline, bool isMirrored) const {
    // The shader shapes its output so that every other mode is Qt Quick's usual premultiplied blend.
    const Material::BlendMode blend = Material::BlendOf(values);
    if (blend == Material::BlendMode::Multiply || blend == Material::BlendMode::Multiply2X) {
        // `Multiply` gives source × picture: 0.5 over 0.8 leaves 0.4. `Multiply2X` adds picture ×
        // source to that, so 0.5 leaves 0.8 as it was.
        pipeline.srcColor = Pipeline::DstColor;
        pipeline.dstColor = blend == Material::BlendMode::Multiply ? Pipeline::Zero : Pipeline::SrcColor;
    }
    // Any mask but 0 writes all channels. With 0 the surface is still drawn, and can leave a
    // stencil mark without showing.
    if (values.GetInt(ShaderProperties::ColorMask, 1) == 0) {
        pipeline.colorWrite = {};
    }
    // Qt calls a triangle that runs clockwise a back face.
    const int culled = values.GetInt(ShaderProperties::Cull, surface.hidesBackFaces ? BackFaces : NoFaces);
    if (culled != NoFaces) {
        // Here front faces run clockwise, so the names swap: culling back faces is Qt's
        // `CullFront`, or `CullBack` once mirrored.
        pipeline.cullMode = (culled == BackFaces) != isMirrored ? Pipeline::CullFront : Pipeline::CullBack;
    }
}

} // namespace Vexlin
