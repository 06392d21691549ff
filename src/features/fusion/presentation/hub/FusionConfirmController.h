#pragma once

#include "core/network/GeneralResponseCode.h"
#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "features/fusion/business/FusionModels.h"
#include "ui/layout/data/IInitializer.h"

namespace Vexlin {
class Button;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Fusion {

/// The fusion the confirmation is asked for, and whom to tell once it has started.
struct FusionConfirmInitData {
    FusionDefinitionModelPtr Model;
    QList<StringMap<int>> Inputs;
    OwnedCallback<bool, GeneralResponseCode, const std::shared_ptr<FusionInstanceDTO>&,
                  const std::optional<FusionProgressMap>&>
        OnComplete;
};

using FusionConfirmInitDataPtr = std::shared_ptr<FusionConfirmInitData>;

/// Asks before a fusion starts, with the number of cards it will use.
class FusionConfirmController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const Value& initializerData) override;
    void TransitionOut() override {}

protected:
    void Awake() override;

private:
    Task<> StartFuse();

    AUTHORED_REQUIRED(Button, cancelButton);
    AUTHORED_REQUIRED(Button, fuseButton);
    AUTHORED_REF(TextItem, countText);

    FusionConfirmInitDataPtr data;
};

} // namespace Vexlin::Fusion
