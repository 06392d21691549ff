#pragma once

#include "engine/rendering/Surface.h"

#include <QSGMaterial>

namespace Vexlin {

/// A surface's values as they stood when its node was updated, in the form that Qt Quick's renderer asks for.
class SurfaceMaterial : public QSGMaterial {
public:
    SurfaceMaterial(const Surface& surface, QQuickWindow* window);

    const Shader& GetShader() const { return shader; }
    QQuickWindow* Window() const { return window; }
    /// The textures that the shader reads, by binding point.
    const QHash<int, TexturePtr>& Textures() const { return textures; }

    QSGMaterialType* type() const override { return shader.SceneGraphType(); }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;

private:
    class Program;

    void WriteUniforms(QByteArray& block, const QMatrix4x4& itemToClipSpace, float opacity);
    void ApplyStencil(QByteArray& block, const QMatrix4x4& toClipSpace);
    void Write(QByteArray& block, const QString& name, const QList<QVector4D>& elements) const;
    void Write(QByteArray& block, const QString& name, const QMatrix4x4& matrix) const;
    void ConfigurePipeline(QSGMaterialShader::GraphicsPipelineState& pipeline, bool isMirrored) const;

    const Shader& shader;
    QQuickWindow* window;
    Surface surface;
    MaterialPropertyBlock values;
    QHash<int, TexturePtr> textures;
};

} // namespace Vexlin
