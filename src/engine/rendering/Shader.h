#pragma once

#include <QHash>
#include <QSGMaterialType>
#include <QString>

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
    const QShader& FragmentStage() const { return *fragmentStage; }
    QSGMaterialType* SceneGraphType() const { return &sceneGraphType; }

private:
    Shader(QString name, const QString& file);

    QString name;
    std::unique_ptr<QShader> fragmentStage;
    QHash<QString, Uniform> uniforms;
    QHash<int, QString> samplers;
    mutable QSGMaterialType sceneGraphType;
};

} // namespace Vexlin
