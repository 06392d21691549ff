#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "features/awards/data/AwardModel.h"
#include "ui/lists/PagedScroll.h"

namespace Vexlin {
class Button;
class ComplexMeter;
} // namespace Vexlin

namespace Vexlin::Awards {

class AwardItemView;

/// One row of award progress: the award over a meter of owned against required cards.
class SetAwardProgressItem : public Component, public Lists::IPagedCellController<AwardProgressModelPtr> {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const AwardProgressModelPtr& model) override;
    void SetCallbacks(OwnedCallback<> onClickCb) { onClick = std::move(onClickCb); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    AUTHORED_REQUIRED(AwardItemView, awardView);
    AUTHORED_REQUIRED(ComplexMeter, progressMeter);
    AUTHORED_REQUIRED(Button, button);

    OwnedCallback<> onClick;
};

} // namespace Vexlin::Awards
