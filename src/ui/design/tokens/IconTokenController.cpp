/*
 * Shows an icon's sprite in a square whose edge comes from the remembered size; `Unspecified`
 * leaves the present size alone.
 */
#include "ui/design/tokens/IconTokenController.h"

namespace Vexlin {

void IconTokenController::ApplyTemplate(const IconRecord& record) {
    image->SetSprite(record.Icon());
    if (size != IconSizes::Size::Unspecified) {
        Resize(IconSizes::Dimension(size));
    }
}

void IconTokenController::SetData(const std::optional<IconTokenData>& token) {
    if (token) {
        size = token->IconSize.value_or(size);
    }
    // The size is stored first, because the base applies the record within this call.
    TokenController::SetData(token);
}

void IconTokenController::Resize(float edge) {
    rt->SetSize({edge, edge});
    if (layout) {
        layout->SetPreferredHeight(edge);
        layout->SetMinHeight(edge);
        layout->SetPreferredWidth(edge);
        layout->SetMinWidth(edge);
    }
}

} // namespace Vexlin
