#pragma once

#include "engine/objects/Authored.h"
#include "engine/particles/ColorGradient.h"
#include "engine/rendering/Material.h"

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Vexlin::Fields {

// The entries of the maps that fields are authored with: `keyPairs: [KeyStringPair { key: "rare"; value:
// "Rare" }]`.

class KeyStringPair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED(QString, value);
};

class KeyFloatPair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED(float, value, 0);
};

class KeyColorPair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED(QColor, color, Qt::white);
};

class KeyMaterialPair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED_REF(Material, material);
};

/// A picture that ships with the app, by its address.
class KeySpritePair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED(QUrl, sprite);
};

/// A colour, or a list of colours that particles take from as they are born.
class KeyGradientPair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED(QVariant, gradient);
};

class KeyStringArrayPair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED(QStringList, value);
};

class KeyGameObjectArrayPair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED_LIST(SceneObject, gameObjects);
};

} // namespace Vexlin::Fields
