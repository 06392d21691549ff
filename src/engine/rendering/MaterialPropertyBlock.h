#pragma once

#include "engine/rendering/Texture.h"
#include "engine/text/Color.h"

#include <QHash>
#include <QList>
#include <QVector4D>

namespace Vexlin {

/// Shader values by name. Every material is one; a plain block overrides the material on a single renderer.
/// What was never set reads as zero, or as no texture.
class MaterialPropertyBlock {
public:
    MaterialPropertyBlock() = default;
    MaterialPropertyBlock(const MaterialPropertyBlock&) = default;
    MaterialPropertyBlock& operator=(const MaterialPropertyBlock&) = default;
    virtual ~MaterialPropertyBlock() = default;

    void SetFloat(const QString& name, float value);
    void SetInt(const QString& name, int value);
    void SetVector(const QString& name, QVector4D value);
    void SetColor(const QString& name, Color value);
    void SetTexture(const QString& name, TexturePtr value);
    void SetFloatArray(const QString& name, const QList<float>& values);
    void SetVectorArray(const QString& name, const QList<QVector4D>& values);
    void SetColorArray(const QString& name, const QList<Color>& values);

    float GetFloat(const QString& name, float fallback = 0) const;
    int GetInt(const QString& name, int fallback = 0) const;
    QVector4D GetVector(const QString& name) const;
    Color GetColor(const QString& name) const;
    TexturePtr GetTexture(const QString& name) const;
    /// Any number, colour or vector, or array of them. A number is the x of its vector.
    QList<QVector4D> GetVectorArray(const QString& name) const;

    /// What `GetVectorArray` would give once `over` were merged into this block, read without merging.
    QList<QVector4D> GetVectorArrayBeneath(const MaterialPropertyBlock& over, const QString& name) const;

    bool Contains(const QString& name) const;
    /// The same values, whatever their order.
    bool operator==(const MaterialPropertyBlock& other) const {
        return numbers == other.numbers && textures == other.textures;
    }
    bool IsEmpty() const { return numbers.isEmpty() && textures.isEmpty(); }
    void Clear();
    /// Takes over every value that `other` holds, and keeps the rest.
    void Merge(const MaterialPropertyBlock& other);

protected:
    virtual void OnValuesChanged() {}

private:
    QHash<QString, QList<QVector4D>> numbers;
    QHash<QString, TexturePtr> textures;
};

inline QVector4D ToVector4D(Color color) {
    return {color.r, color.g, color.b, color.a};
}

} // namespace Vexlin
