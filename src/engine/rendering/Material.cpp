/*
 * Keeps a shader with named values for it, and turns the properties declared on a material in QML
 * into such values. `componentComplete` reads them all once and connects their notify signals to
 * `ReadDeclaredProperty`, which reads again those that changed; `SetDeclaredValue` picks the
 * setter by type. The blend mode has no field of its own: `SetBlend` stores two factors among the
 * values, and `BlendOf` works the mode out from them.
 */
#include "engine/rendering/Material.h"

#include "engine/rendering/ShaderProperties.h"

#include <QMetaProperty>
#include <QQmlContext>

namespace Vexlin {
namespace {

enum BlendFactor {
    Zero = 0,
    One = 1,
    DestinationColor = 2,
    SourceColor = 3,
    SourceAlpha = 5,
    OneMinusSourceAlpha = 10
};

struct BlendFactors {
    Material::BlendMode mode;
    BlendFactor source;
    BlendFactor destination;
};

// The order matters where a mode stands twice: `SetBlend` writes the first entry, so Add is stored
// as 1 and 1, while `BlendOf` reads 5 and 1 as Add too.
constexpr std::array<BlendFactors, 6> KnownBlends{{
    {Material::BlendMode::Transparency, SourceAlpha, OneMinusSourceAlpha},
    {Material::BlendMode::Add, One, One},
    {Material::BlendMode::Add, SourceAlpha, One},
    {Material::BlendMode::Multiply, DestinationColor, Zero},
    {Material::BlendMode::Multiply2X, DestinationColor, SourceColor},
    {Material::BlendMode::Opaque, One, Zero},
}};

} // namespace

Material::Material(QObject* owner) : QObject(owner) {
    // A colour never set reads as four zeros, so white is stored from the start.
    SetMainColor(Color::White());
    SetVector(ShaderProperties::MainTextureTransform, {1, 1, 0, 0});
}

Material* Material::Create(const QString& shaderName, QObject* owner) {
    auto* material = new Material(owner);
    material->SetShaderName(shaderName);
    return material;
}

Material* Material::Copy(QObject* owner) const {
    auto* copy = new Material(owner);
    copy->setObjectName(objectName());
    // Assigned without a signal, as `Merge` emits `Changed` at the end. It also replaces the
    // constructor's defaults with this material's values of the same names.
    copy->shader = shader;
    copy->renderQueue = renderQueue;
    copy->Merge(*this);
    return copy;
}

Material::BlendMode Material::BlendOf(const MaterialPropertyBlock& values) {
    return BlendOf(values.GetVectorArray(ShaderProperties::SourceBlend),
                   values.GetVectorArray(ShaderProperties::DestinationBlend));
}

Material::BlendMode Material::BlendOf(const QList<QVector4D>& sourceValues,
                                      const QList<QVector4D>& destinationValues) {
    // As `MaterialPropertyBlock::GetInt` reads a number.
    const auto read = [](const QList<QVector4D>& values, int fallback) {
        return qRound(values.value(0, {float(fallback), 0, 0, 0}).x());
    };
    // With neither factor set these read 5 and 10, which is Transparency. A pair that the table
    // lacks, such as 1 and 10, falls back to Transparency as well.
    const int source = read(sourceValues, SourceAlpha);
    const int destination = read(destinationValues, OneMinusSourceAlpha);
    const auto known = std::ranges::find_if(KnownBlends, [&](const BlendFactors& factors) {
        return factors.source == source && factors.destination == destination;
    });
    return known == KnownBlends.end() ? BlendMode::Transparency : known->mode;
}

void Material::SetShaderName(const QString& name) {
    // Only the address is kept, so the shader must outlive the materials that use it.
    shader = &Shader::Find(name);
    emit Changed();
}

bool Material::HasProperty(const QString& name) const {
    // A value set under a name counts even if the shader does not declare it.
    return Contains(name) || shader->HasProperty(name);
}

Color Material::MainColor() const {
    return GetColor(ShaderProperties::MainColor);
}

void Material::SetMainColor(Color color) {
    SetColor(ShaderProperties::MainColor, color);
}

TexturePtr Material::MainTexture() const {
    return GetTexture(ShaderProperties::MainTexture);
}

void Material::SetMainTexture(TexturePtr texture) {
    SetTexture(ShaderProperties::MainTexture, std::move(texture));
}

void Material::SetBlend(BlendMode mode) {
    const auto factors = std::ranges::find(KnownBlends, mode, &BlendFactors::mode);
    if (factors != KnownBlends.end()) {
        SetInt(ShaderProperties::SourceBlend, factors->source);
        SetInt(ShaderProperties::DestinationBlend, factors->destination);
    }
}

void Material::SetRenderQueue(int queue) {
    if (std::exchange(renderQueue, queue) != queue) {
        emit Changed();
    }
}

void Material::componentComplete() {
    // Looked up as a `QMetaMethod` because the notify signals of declared properties are known
    // only at run time, and `connect` then needs both ends in this form. The text must match the
    // slot's signature exactly.
    const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot("ReadDeclaredProperty()"));
    // Lower indices belong to this class and its bases, so the loop starts at the first property
    // that a derived type adds.
    for (int index = staticMetaObject.propertyCount(); index < metaObject()->propertyCount(); ++index) {
        const QMetaProperty property = metaObject()->property(index);
        SetDeclaredValue(property);
        connect(this, property.notifySignal(), this, slot);
    }
}

/// Only the property that changed is read, so that what code has set on the others stays.
void Material::ReadDeclaredProperty() {
    // Meaningful only while a signal is calling this slot, so the method is not for direct calls.
    const int signal = senderSignalIndex();
    for (int index = staticMetaObject.propertyCount(); index < metaObject()->propertyCount(); ++index) {
        if (metaObject()->property(index).notifySignalIndex() == signal) {
            SetDeclaredValue(metaObject()->property(index));
        }
    }
}

void Material::SetDeclaredValue(const QMetaProperty& property) {
    const QString name = QString::fromUtf8(property.name());
    const QVariant value = property.read(this);
    // Shorter vectors are filled up with zeros: (3, 4) is stored as (3, 4, 0, 0). Types without a
    // case go through `toFloat`, which makes true 1 and gives 0 for what it cannot convert.
    switch (value.typeId()) {
    case QMetaType::QColor:
        return SetColor(name, value.value<QColor>());
    case QMetaType::QUrl:
        return SetTexture(name, LoadTexture(value.toUrl()));
    case QMetaType::QVector2D:
        return SetVector(name, value.value<QVector2D>().toVector4D());
    case QMetaType::QVector3D:
        return SetVector(name, value.value<QVector3D>().toVector4D());
    case QMetaType::QVector4D:
        return SetVector(name, value.value<QVector4D>());
    default:
        return SetFloat(name, value.toFloat());
    }
}

void Material::SetAuthoredTexture(const QUrl& url) {
    // Kept as it was written, since the property reads back this URL and not the resolved one.
    authoredTexture = url;
    SetMainTexture(LoadTexture(url));
}

TexturePtr Material::LoadTexture(const QUrl& url) const {
    const QQmlContext* context = qmlContext(this);
    // A relative URL is resolved against the QML context. A material created in code has no
    // context, and its URL is passed on unchanged, as an empty one is.
    return Texture::Load(context && !url.isEmpty() ? context->resolvedUrl(url) : url);
}

} // namespace Vexlin
