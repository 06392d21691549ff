/*
 * Fills a list row with an award and its progress meter, and passes a click on the row to the
 * callback its owner has set.
 */
#include "features/awards/presentation/progress/SetAwardProgressItem.h"

#include "engine/controls/Button.h"
#include "features/awards/presentation/AwardItemView.h"
#include "ui/widgets/meters/ComplexMeter.h"

namespace Vexlin::Awards {

void SetAwardProgressItem::Awake() {
    button->Clicked.Add(this, [this] {
        if (onClick) {
            onClick();
        }
    });
}

void SetAwardProgressItem::OnDestroy() {
    onClick = {};
}

void SetAwardProgressItem::Initialize(const AwardProgressModelPtr& model) {
    if (!model) {
        return;
    }
    if (model->Award) {
        // A row only displays the award, so it passes no claim callback. The meter below is set
        // even when the model has no award.
        awardView->Initialize(model->Award, {}, -1, false);
    }
    const auto [current, total] = model->Count();
    progressMeter->SetProgress(current, total);
}

} // namespace Vexlin::Awards
