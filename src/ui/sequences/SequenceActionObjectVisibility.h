#pragma once

#include "ui/sequences/SequenceAction.h"

namespace Vexlin {

/// Shows or hides objects. They start the other way round, unless `invertOnAwake` is off.
class SequenceActionObjectVisibility : public SequenceAction {
    Q_OBJECT
    QML_ELEMENT

public:
    using SequenceAction::SequenceAction;

protected:
    void Awake() override;
    Task<bool> ExecuteInternal() override;
    void CancelInternal() override { SetObjectsActive(show); }

private:
    void SetObjectsActive(bool active);

    AUTHORED(bool, show, true);
    AUTHORED(bool, invertOnAwake, true);
    AUTHORED_LIST(SceneObject, objects);
};

} // namespace Vexlin
