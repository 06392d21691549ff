#pragma once

#include "engine/controls/Graphic.h"
#include "ui/design/tokens/TokenController.h"

namespace Vexlin {

/// Gives a token's colour to a graphic, whose opacity stays as it is.
class ColorTokenController : public TokenController<ColorReferenceRecord, ColorTokenData> {
    Q_OBJECT
    QML_ELEMENT

protected:
    void ApplyTemplate(const ColorReferenceRecord& record) override;

private:
    AUTHORED_REQUIRED(Graphic, graphic);
};

} // namespace Vexlin
