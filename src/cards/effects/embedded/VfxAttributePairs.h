#pragma once

#include "cards/collectibles/CollectibleVfx.h"
#include "engine/geometry/Vector2.h"
#include "engine/geometry/Vector3.h"
#include "engine/objects/Authored.h"

#include <QColor>
#include <QUrl>

namespace Vexlin::Collectibles {

/// A keyed value authored with an embedded effect: `key` and `value`, and the value as the attribute map
/// stores it. Vectors are stored as "x,y" texts, in the invariant number format that the array look-up reads.
template <class T>
struct VfxAttributePair {
    QString key;
    T value{};
};

using VfxBoolAttributePair = VfxAttributePair<bool>;
using VfxFloatAttributePair = VfxAttributePair<float>;
using VfxFloat2AttributePair = VfxAttributePair<Vector2>;
using VfxFloat3AttributePair = VfxAttributePair<Vector3>;
using VfxStringAttributePair = VfxAttributePair<QString>;
using VfxTextureAttributePair = VfxAttributePair<TexturePtr>;
using VfxColorAttributePair = VfxAttributePair<QColor>;

/// The value of a pair as the attribute map holds it.
Value StoredValue(const VfxBoolAttributePair& pair);
Value StoredValue(const VfxFloatAttributePair& pair);
Value StoredValue(const VfxFloat2AttributePair& pair);
Value StoredValue(const VfxFloat3AttributePair& pair);
Value StoredValue(const VfxStringAttributePair& pair);
Value StoredValue(const VfxTextureAttributePair& pair);
Value StoredValue(const VfxColorAttributePair& pair);

/// One authored attribute of an embedded effect, of whichever kind its value is: a truth value, a number, a
/// vector, a text, a colour or a picture.
class VfxAttributeEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED(QVariant, value);
    /// A packaged picture, for a texture attribute.
    AUTHORED(QUrl, texture);
};

/// A keyed colour, mask or image sampler authored with an embedded effect.
class VfxKeyedEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /// "Primary" or "Primary_T".
    AUTHORED(QString, key, "Primary");
    AUTHORED(QColor, color, Qt::white);
    AUTHORED(QUrl, texture);
};

} // namespace Vexlin::Collectibles
