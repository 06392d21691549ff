/*
 * Returns the authored button and label, here where both types are fully defined.
 */
#include "ui/widgets/badges/CustomButton.h"

#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"

namespace Vexlin {

Ref<Button> CustomButton::GetButton() const {
    return button;
}

Ref<TextItem> CustomButton::Text() const {
    return text;
}

} // namespace Vexlin
