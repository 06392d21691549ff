#pragma once

#include "engine/controls/Graphic.h"
#include "engine/geometry/CanvasGroup.h"
#include "ui/design/tokens/TokenController.h"

namespace Vexlin {

/// Gives a token's opacity to a graphic, or else to a canvas group.
class AlphaTokenController : public TokenController<AlphaReferenceRecord, AlphaTokenData> {
    Q_OBJECT
    QML_ELEMENT

protected:
    void ApplyTemplate(const AlphaReferenceRecord& record) override;

private:
    AUTHORED_REF(Graphic, graphic);
    AUTHORED_REF(CanvasGroup, canvasGroup);
};

} // namespace Vexlin
