#pragma once

#include "engine/events/OwnedCallback.h"
#include "ui/sequences/SequenceAction.h"

#include <functional>

namespace Vexlin {

/// Calls back the code that owns it, as the tree reaches it.
class SequenceActionTrigger : public SequenceAction {
    Q_OBJECT
    QML_ELEMENT

public:
    using SequenceAction::SequenceAction;

    void SetCallback(OwnedCallback<> callback) { Callback = std::move(callback); }

protected:
    Task<bool> ExecuteInternal() override;
    void OnDestroy() override { Callback = {}; }

private:
    OwnedCallback<> Callback;
};

} // namespace Vexlin
