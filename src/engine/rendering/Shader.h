#pragma once

#include <QHash>
#include <QSGMaterialType>
#include <QString>

#include <array>
#include <memory>

class QShader;

namespace Vexlin {

/// A surface shader: a `.frag` file anywhere in the tree that includes `Surface.glsl`, known by the file's
/// name. The same shader draws on images and on meshes.
class Shader {
public:
    /// Where a number, a vector or an array of them lies in the shader's block of uniforms.
    struct Uniform {
        int offset = 0;
        int components = 0;
        int arrayLength = 1;
    };

    /// What the shader is baked for. The software rasteriser runs every branch of a shader for every pixel,
    /// so each is also baked for one shape of outline alone, tested against no stencil; `Any` does
    /// everything.
    enum class Variant { Any, NoOutline, Face, Rim };
    static constexpr int VariantCount = 4;

    ~Shader();

    /// An unknown name is logged once, and gives a shader that draws magenta.
    static const Shader& Find(const QString& name);
    static bool Exists(const QString& name);
    /// The main texture times the material's colour.
    static const Shader& Default();

    const QString& Name() const { return name; }
    bool HasProperty(const QString& property) const;
    /// Whether it reads `_Time`, and so must be drawn anew in every frame.
    bool IsAnimated() const;

    const QHash<QString, Uniform>& Uniforms() const { return uniforms; }
    /// The names of the textures by their binding points.
    const QHash<int, QString>& Samplers() const { return samplers; }
    /// A shader that is not baked for the variant (one without `Surface.glsl`) gives the stage that does
    /// everything.
    const QShader& FragmentStage(Variant variant = Variant::Any) const;
    QSGMaterialType* SceneGraphType(Variant variant = Variant::Any) const;

private:
    Shader(QString name, const QString& file);

    /// The stage baked for a variant, if it is.
    struct Baked {
        std::unique_ptr<QShader> fragmentStage;
        mutable QSGMaterialType sceneGraphType;
    };

    const Baked& BakedFor(Variant variant) const;

    QString name;
    std::array<Baked, VariantCount> variants;
    QHash<QString, Uniform> uniforms;
    QHash<int, QString> samplers;
};

} // namespace Vexlin
