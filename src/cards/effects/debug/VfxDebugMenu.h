#pragma once

#include "cards/effects/celebration/CelebrationFxFactory.h"
#include "engine/objects/Component.h"
#include "ui/debug/IDebugMenu.h"

namespace Vexlin {
class Button;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Collectibles {

/// One row of the effects page: a celebration's id and the keys of its variants.
class VfxDebugContainer : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Show(const QString& templateId, const QStringList& overrideKeys);

private:
    AUTHORED_REQUIRED(TextItem, title);
    AUTHORED_REQUIRED(TextItem, detail);
};

/// The developers' page of visual effects: the celebrations that the factory can make for revealed cards,
/// with their variants, how many card effects wait in the pool, and a button that empties the pools.
class VfxDebugMenu : public Component, public IDebugMenu {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Refresh();
    void ClearPools();

protected:
    void OnEnable() override { Refresh(); }
    void Awake() override;

private:
    void ShowKind(CelebrationFxTemplateType type, const Ref<SceneObject>& list);

    AUTHORED_REQUIRED(SceneObject, revealList);
    AUTHORED_REQUIRED(SceneObject, parallelList);
    AUTHORED_REQUIRED(TextItem, pooled);
    AUTHORED_REQUIRED(Button, clearButton);
    AUTHORED_TEMPLATE(rowTemplate);
};

} // namespace Vexlin::Collectibles
