#pragma once

#include "core/events/EventDispatcher.h"
#include "engine/objects/Component.h"

namespace Vexlin {

/// An event bus that is private to one scene object and ends with it.
class MonoBehaviourEventDispatcher : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    EventDispatcher& Dispatcher() { return dispatcher; }

protected:
    void OnDestroy() override { dispatcher.RemoveAllListeners(); }

private:
    EventDispatcher dispatcher;
};

} // namespace Vexlin
