/*
 * Stores shader values by name, textures in one container and all numbers in another, as lists of
 * four-component vectors. A float or an int is the x of a single vector, a colour fills one
 * vector, and arrays make longer lists, so a getter can read what another setter wrote. The
 * setters call `OnValuesChanged` only when the stored value differs; `Clear` and `Merge` call it
 * regardless.
 */
#include "engine/rendering/MaterialPropertyBlock.h"

namespace Vexlin {

void MaterialPropertyBlock::SetFloat(const QString& name, float value) {
    SetVector(name, {value, 0, 0, 0});
}

void MaterialPropertyBlock::SetInt(const QString& name, int value) {
    SetFloat(name, static_cast<float>(value));
}

void MaterialPropertyBlock::SetVector(const QString& name, QVector4D value) {
    // Effects set a value or two at every frame: one already there is written over in its place, without a
    // new list for it.
    QList<QVector4D>& values = numbers[name];
    // A new name has just received an empty list from `operator[]`, so its first value is reported
    // even if it is zero. An array of several values is cut down to this one.
    if (values.size() != 1) {
        values = {value};
        OnValuesChanged();
    } else if (values.constFirst() != value) {
        values.first() = value;
        OnValuesChanged();
    }
}

void MaterialPropertyBlock::SetColor(const QString& name, Color value) {
    SetVector(name, ToVector4D(value));
}

void MaterialPropertyBlock::SetTexture(const QString& name, TexturePtr value) {
    // The new texture is in place before the comparison, so `OnValuesChanged` already finds it.
    if (std::exchange(textures[name], value) != value) {
        OnValuesChanged();
    }
}

void MaterialPropertyBlock::SetFloatArray(const QString& name, const QList<float>& values) {
    QList<QVector4D> vectors;
    for (const float value : values) {
        vectors.append({value, 0, 0, 0});
    }
    SetVectorArray(name, vectors);
}

void MaterialPropertyBlock::SetVectorArray(const QString& name, const QList<QVector4D>& values) {
    if (std::exchange(numbers[name], values) != values) {
        OnValuesChanged();
    }
}

void MaterialPropertyBlock::SetColorArray(const QString& name, const QList<Color>& values) {
    QList<QVector4D> vectors;
    std::ranges::transform(values, std::back_inserter(vectors), ToVector4D);
    SetVectorArray(name, vectors);
}

float MaterialPropertyBlock::GetFloat(const QString& name, float fallback) const {
    // An unknown name gives an empty list, and an empty list gives the fallback. Of an array
    // holding 2 and 5, this reads 2.
    return numbers.value(name).value(0, {fallback, 0, 0, 0}).x();
}

int MaterialPropertyBlock::GetInt(const QString& name, int fallback) const {
    return qRound(GetFloat(name, static_cast<float>(fallback)));
}

QVector4D MaterialPropertyBlock::GetVector(const QString& name) const {
    return numbers.value(name).value(0);
}

Color MaterialPropertyBlock::GetColor(const QString& name) const {
    const QVector4D value = GetVector(name);
    return Color(value.x(), value.y(), value.z(), value.w());
}

TexturePtr MaterialPropertyBlock::GetTexture(const QString& name) const {
    return textures.value(name);
}

QList<QVector4D> MaterialPropertyBlock::GetVectorArray(const QString& name) const {
    return numbers.value(name);
}

QList<QVector4D> MaterialPropertyBlock::GetVectorArrayBeneath(const MaterialPropertyBlock& over,
                                                              const QString& name) const {
    const auto overriding = over.numbers.constFind(name);
    // An entry in `over` wins even if its list is empty. Neither block changes, so values can be
    // layered without a `Merge`.
    return overriding != over.numbers.cend() ? *overriding : numbers.value(name);
}

bool MaterialPropertyBlock::Contains(const QString& name) const {
    return numbers.contains(name) || textures.contains(name);
}

void MaterialPropertyBlock::Clear() {
    numbers.clear();
    textures.clear();
    OnValuesChanged();
}

void MaterialPropertyBlock::Merge(const MaterialPropertyBlock& other) {
    // Lists are replaced whole, not element by element: one value over an array of three leaves
    // one. Names that `other` lacks stay.
    numbers.insert(other.numbers);
    textures.insert(other.textures);
    OnValuesChanged();
}

} // namespace Vexlin
