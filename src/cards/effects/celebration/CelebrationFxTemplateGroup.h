#pragma once

#include "core/assets/VexlinAssetReference.h"
#include "core/config/GameConfig.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Vexlin::Collectibles {

/// A variant of a celebration for one kind of celebration place.
class CelebrationFxPairing : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, pairingKey);
    AUTHORED_ASSET(ObjectTemplate, celebrationFx);
};

/// A celebration by id: its default object template and its variants by override key.
class CelebrationFxTemplate : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, templateId);
    AUTHORED_ASSET(ObjectTemplate, celebrationFx);
    AUTHORED_LIST(CelebrationFxPairing, overrides);
};

/// The reveal celebrations, by a card's "celebration_effects" entry, and the parallel celebrations, by
/// parallel name, of all editions or of one.
class CelebrationFxTemplateGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED_LIST(CelebrationFxTemplate, revealFxTemplates);
    AUTHORED_LIST(CelebrationFxTemplate, parallelFxTemplates);
};

/// One edition's celebrations.
class CelebrationFxAppTemplateGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    GameConfig::AppName App() const;

    AUTHORED(QString, app);
    AUTHORED_REF(CelebrationFxTemplateGroup, templateGroup);
};

} // namespace Vexlin::Collectibles
