#pragma once

#include "engine/rendering/Surface.h"

#include <QSGMaterial>

namespace Vexlin {

/// A surface's values as they stood when its node was updated, in the form that Qt Quick's renderer asks for.
class SurfaceMaterial : public QSGMaterial {
public:
    SurfaceMaterial(const Surface& surface, QQuickWindow* window);

    /// Whether `other` would be drawn with these values, wherever it stands: it has the material, the
    /// texture, the culling and the smoothed outline that this was made from, and neither has overrides.
    bool IsMadeFrom(const Surface& other) const;
    /// Whether the surface's shader can smooth the outline of its mesh, so that no layer of many samples is
    /// needed under it: its mesh knows its shape, and it blends over the picture as it would over a layer
    /// (a multiplying surface would darken what lies under the camera's picture).
    static bool SmoothsOwnOutline(const Surface& surface);
    /// How the surface blends over the picture, with its overrides.
    static Material::BlendMode BlendOf(const Surface& surface);
    /// Takes over where the surface stands, its lights and its tint, which the shader is given at every draw.
    void Follow(const Surface& moved);

    const Shader& GetShader() const { return shader; }
    QQuickWindow* Window() const { return window; }
    /// The textures that the shader reads, by binding point.
    const QHash<int, TexturePtr>& Textures() const { return textures; }

    /// What the shader is baked for here.
    Shader::Variant GetVariant() const { return variant; }

    QSGMaterialType* type() const override { return shader.SceneGraphType(variant); }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;

private:
    class Program;

    void WriteUniforms(QByteArray& block, const QMatrix4x4& itemToClipSpace, float opacity, QSize pixels);
    /// The shape for the shader to smooth, on a picture of `pixels`.
    void WriteOutline(QByteArray& block, QSize pixels) const;
    void ApplyStencil(QByteArray& block, const QMatrix4x4& toClipSpace);
    void Write(QByteArray& block, const QString& name, const QList<QVector4D>& elements) const;
    void Write(QByteArray& block, const QString& name, const QMatrix4x4& matrix) const;
    void ConfigurePipeline(QSGMaterialShader::GraphicsPipelineState& pipeline, bool isMirrored) const;

    const Shader& shader;
    QQuickWindow* window;
    Surface surface;
    const Material* source;
    MaterialPropertyBlock values;
    /// The engine's clock as the scene last synced, which `_Time` reads while the main thread goes on.
    double time;
    /// Before a draw adds the stencil's shape.
    QHash<int, TexturePtr> madeTextures;
    QHash<int, TexturePtr> textures;
    Shader::Variant variant = Shader::Variant::Any;
};

} // namespace Vexlin
