#pragma once

#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/rendering/Shader.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace Vexlin {

/// A shader with values for its properties, for images, meshes and particles alike. In QML every property
/// declared on it is a value for the shader, and may be bound or animated:
///
///     Material { shader: "Foil"; blend: Material.Add; property real _Intensity: 0.5 }
///
/// A material belongs to its parent object; hold a `Ref` to it.
class Material : public QObject, public QQmlParserStatus, public MaterialPropertyBlock {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString shader READ ShaderName WRITE SetShaderName NOTIFY Changed)
    Q_PROPERTY(BlendMode blend READ Blend WRITE SetBlend NOTIFY Changed)
    Q_PROPERTY(int renderQueue READ RenderQueue WRITE SetRenderQueue NOTIFY Changed)
    Q_PROPERTY(QColor color READ MainColor WRITE SetMainColor NOTIFY Changed)
    Q_PROPERTY(QUrl texture READ AuthoredTexture WRITE SetAuthoredTexture NOTIFY Changed)

public:
    enum class BlendMode { Transparency, Add, Multiply, Multiply2X, Opaque };
    Q_ENUM(BlendMode)

    static constexpr int DefaultRenderQueue = 3000;

    explicit Material(QObject* owner = nullptr);
    static Material* Create(const QString& shaderName, QObject* owner);
    /// A new material with this one's shader, queue and present values.
    Material* Copy(QObject* owner) const;
    /// The mode nearest to the blend factors among `values`.
    static BlendMode BlendOf(const MaterialPropertyBlock& values);
    /// The same of the factors' values as a block holds them, an empty one reading as unset.
    static BlendMode BlendOf(const QList<QVector4D>& source, const QList<QVector4D>& destination);

    const Shader& GetShader() const { return *shader; }
    QString ShaderName() const { return shader->Name(); }
    void SetShaderName(const QString& name);
    bool HasProperty(const QString& name) const;

    Color MainColor() const;
    void SetMainColor(Color color);
    TexturePtr MainTexture() const;
    void SetMainTexture(TexturePtr texture);

    /// A keyword is a uniform of its name, 1 when enabled and 0 when not.
    void EnableKeyword(const QString& keyword) { SetFloat(keyword, 1); }
    void DisableKeyword(const QString& keyword) { SetFloat(keyword, 0); }
    bool IsKeywordEnabled(const QString& keyword) const { return GetFloat(keyword) != 0; }

    BlendMode Blend() const { return BlendOf(*this); }
    void SetBlend(BlendMode mode);
    /// A camera draws lower queues first, and within a queue from far to near.
    int RenderQueue() const { return renderQueue; }
    void SetRenderQueue(int queue);

signals:
    void Changed();

private slots:
    void ReadDeclaredProperty();

private:
    void classBegin() override {}
    void componentComplete() override;
    void OnValuesChanged() override { emit Changed(); }
    void SetDeclaredValue(const QMetaProperty& property);
    QUrl AuthoredTexture() const { return authoredTexture; }
    void SetAuthoredTexture(const QUrl& url);
    TexturePtr LoadTexture(const QUrl& url) const;

    const Shader* shader = &Shader::Default();
    int renderQueue = DefaultRenderQueue;
    QUrl authoredTexture;
};

} // namespace Vexlin
