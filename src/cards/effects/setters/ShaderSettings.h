#pragma once

#include "engine/animation/Ease.h"
#include "engine/objects/Ref.h"
#include "engine/rendering/Texture.h"
#include "engine/text/Color.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QVector4D>
#include <QtQml/qqmlregistration.h>

namespace Vexlin {
class Graphic;
class Material;
class RawImage;
} // namespace Vexlin

namespace Vexlin::Collectibles {

/// One shader value authored inside a component: a parameter name, a value, and whether to remember or
/// restore what the material or graphic held before. The component that holds it applies it directly.
class ShaderSetting : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString propertyName MEMBER propertyName)

public:
    using QObject::QObject;

    /// Stores the two flags and resolves the parameter; called before the first `SetValue`.
    void InitializeSetting(bool useOriginalValue, bool cacheOriginalValueOnSet);

    virtual void SetValue(Material& material, float blend) = 0;
    virtual void SetValue(Graphic& graphic, float blend);

    const QString& PropertyName() const { return propertyName; }

protected:
    QString propertyName;
    QString shaderPropertyId;
    bool useOriginal = false;
    bool cacheOriginal = false;
};

/// A setting with a fixed value, which can remember the value it replaced and put it back.
template <class T>
class ShaderSettingValue : public ShaderSetting {
public:
    using ShaderSetting::ShaderSetting;

    T Value() const { return useOriginal ? lastOriginalValue : value; }

    T value{};

protected:
    T lastOriginalValue{};
    bool lastOriginalValueSet = false;
};

/// A setting that eases from `start` to `end` by the blend factor of each application, without clamping.
template <class T>
class ShaderSettingAdjustableValue : public ShaderSettingValue<T> {
public:
    using ShaderSettingValue<T>::ShaderSettingValue;

    virtual T Start() const { return start; }
    virtual T End() const { return end; }

    Ease::Type easing = Ease::Type::Linear;
    T start{};
    T end{};

protected:
    float Eased(float blend) const { return Ease::Get(blend, easing); }
};

class FloatShaderSetting : public ShaderSettingValue<float> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float value MEMBER value)

public:
    using ShaderSettingValue::ShaderSettingValue;
    void SetValue(Material& material, float blend) override;
    using ShaderSetting::SetValue;
};

class IntShaderSetting : public ShaderSettingValue<int> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int value MEMBER value)

public:
    using ShaderSettingValue::ShaderSettingValue;
    void SetValue(Material& material, float blend) override;
    using ShaderSetting::SetValue;
};

class VectorShaderSetting : public ShaderSettingValue<QVector4D> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector4D value MEMBER value)

public:
    using ShaderSettingValue::ShaderSettingValue;
    void SetValue(Material& material, float blend) override;
    using ShaderSetting::SetValue;
};

/// Remembers only the colour from before its first write, materials and graphics alike.
class ColorShaderSetting : public ShaderSettingValue<Color> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor value READ AuthoredValue WRITE SetAuthoredValue)

public:
    using ShaderSettingValue::ShaderSettingValue;
    void SetValue(Material& material, float blend) override;
    void SetValue(Graphic& graphic, float blend) override;

private:
    QColor AuthoredValue() const { return value; }
    void SetAuthoredValue(const QColor& color) { value = color; }

    bool hasDefaultBeenSet = false;
};

/// Remembers only the texture from before its first write. On a graphic it shows the texture on a raw image.
class TextureShaderSetting : public ShaderSettingValue<TexturePtr> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl value READ AuthoredValue WRITE SetAuthoredValue)

public:
    using ShaderSettingValue::ShaderSettingValue;
    void SetValue(Material& material, float blend) override;
    void SetValue(Graphic& graphic, float blend) override;

private:
    QUrl AuthoredValue() const { return authoredValue; }
    void SetAuthoredValue(const QUrl& url);
    Ref<RawImage> RawImageOf(Graphic& graphic);

    QUrl authoredValue;
    QHash<Graphic*, Ref<RawImage>> imageLookup;
    bool imageLookupCreated = false;
};

class FloatAdjustableShaderSetting : public ShaderSettingAdjustableValue<float> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float start MEMBER start)
    Q_PROPERTY(float end MEMBER end)
    Q_PROPERTY(Vexlin::Ease::Type easing MEMBER easing)

public:
    using ShaderSettingAdjustableValue::ShaderSettingAdjustableValue;
    void SetValue(Material& material, float blend) override;
    using ShaderSetting::SetValue;
};

class VectorAdjustableShaderSetting : public ShaderSettingAdjustableValue<QVector4D> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector4D start MEMBER start)
    Q_PROPERTY(QVector4D end MEMBER end)
    Q_PROPERTY(Vexlin::Ease::Type easing MEMBER easing)

public:
    using ShaderSettingAdjustableValue::ShaderSettingAdjustableValue;
    void SetValue(Material& material, float blend) override;
    using ShaderSetting::SetValue;
};

class ColorAdjustableShaderSetting : public ShaderSettingAdjustableValue<Color> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor start READ AuthoredStart WRITE SetAuthoredStart)
    Q_PROPERTY(QColor end READ AuthoredEnd WRITE SetAuthoredEnd)
    Q_PROPERTY(Vexlin::Ease::Type easing MEMBER easing)

public:
    explicit ColorAdjustableShaderSetting(QObject* parent = nullptr);
    void SetValue(Material& material, float blend) override;
    void SetValue(Graphic& graphic, float blend) override;

private:
    Color Blended(float blend) const;
    QColor AuthoredStart() const { return start; }
    void SetAuthoredStart(const QColor& color) { start = color; }
    QColor AuthoredEnd() const { return end; }
    void SetAuthoredEnd(const QColor& color) { end = color; }
};

} // namespace Vexlin::Collectibles
