#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"

#include <functional>

namespace Vexlin {

class Button;

/// One pip of a notched bar: one look while selected, another otherwise, and a tap that reports it.
class NotchedScrollbarPip : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool selected READ IsSelected NOTIFY selectedChanged)

public:
    OwnedCallback<> clickEvent;

    void Init(OwnedCallback<> onClick) { clickEvent = std::move(onClick); }
    void SetSelected(bool selected);
    bool IsSelected() const { return isSelected; }

Q_SIGNALS:
    void selectedChanged();

protected:
    void Awake() override;
    void OnDestroy() override { clickEvent = {}; }

private:
    AUTHORED_REF(SceneObject, unselectedRoot);
    AUTHORED_REQUIRED(SceneObject, selectedRoot);
    AUTHORED_REF(Button, button);

    bool isSelected = false;
};

} // namespace Vexlin
