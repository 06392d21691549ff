#pragma once

#include "core/visuals/AdjustableVisuals.h"
#include "engine/objects/Component.h"

namespace Vexlin {

/// What a group of visuals does as the user switches it on or off.
class AdjustableVisualActivationGroup : public Component {
    Q_OBJECT

public:
    using Component::Component;

    virtual void SetActiveState(bool active) = 0;
};

/// Follows the user's switch of one group of visuals, and has its activation groups show or hide them.
class AdjustableVisualController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using KeyType = AdjustableVisuals::KeyType;

    using Component::Component;

    void UpdateVisuals(bool active);

protected:
    void Awake() override;

private:
    void OnValueChanged(KeyType changed, bool value);

    AUTHORED(Vexlin::AdjustableVisuals::KeyType, type, KeyType::None);
    AUTHORED_LIST(AdjustableVisualActivationGroup, activationGroups);
};

} // namespace Vexlin
