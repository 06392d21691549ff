#pragma once

#include "core/assets/VexlinAssetReference.h"
#include "core/config/GameConfig.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Vexlin::Collectibles {

/// One variant of an effect template: the effect object made for one kind of effect view.
class CollectibleVfxPairing : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, pairingKey);
    /// The file of the effect object, by name.
    AUTHORED_ASSET(ObjectTemplate, vfx);
};

/// An effect template that definitions name in "template", with its variants by pairing key.
class CollectibleVfxTemplate : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, vfxTemplateId);
    AUTHORED_LIST(CollectibleVfxPairing, vfxPairings);
};

/// The effect templates of all editions, or of one.
class CollectibleVfxTemplateGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED_LIST(CollectibleVfxTemplate, objectVfxTemplates);
};

/// One edition's effect templates.
class CollectibleVfxAppTemplateGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    GameConfig::AppName App() const;

    /// The edition's name, as `GameConfig` spells it.
    AUTHORED(QString, app);
    AUTHORED_REF(CollectibleVfxTemplateGroup, templateGroup);
};

} // namespace Vexlin::Collectibles
