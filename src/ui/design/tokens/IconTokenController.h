#pragma once

#include "engine/controls/Image.h"
#include "engine/geometry/LayoutElement.h"
#include "ui/design/tokens/TokenController.h"

namespace Vexlin {

/// Shows a token's icon in an image, at the size that was last asked for.
class IconTokenController : public TokenController<IconRecord, IconTokenData> {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetData(const std::optional<IconTokenData>& token) override;

protected:
    void ApplyTemplate(const IconRecord& record) override;

private:
    void Resize(float edge);

    AUTHORED_REQUIRED(Image, image);
    AUTHORED_REQUIRED(RectTransform, rt);
    AUTHORED_REF(LayoutElement, layout);
    AUTHORED(Vexlin::IconSizes::Size, size, IconSizes::Size::Md);
};

} // namespace Vexlin
