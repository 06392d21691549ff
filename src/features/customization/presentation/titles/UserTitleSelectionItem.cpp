/*
 * Ties a wheel entry to a title and its slot, and reports both on a click; Init can be repeated to
 * reuse the entry.
 */
#include "features/customization/presentation/titles/UserTitleSelectionItem.h"

#include "engine/controls/Button.h"

namespace Vexlin::Customization {

void UserTitleSelectionItem::Awake() {
    button->Clicked.Add(this, &UserTitleSelectionItem::HandleClick);
}

void UserTitleSelectionItem::Init(UserTitleDefinitionPtr title, UserTitleSlot slot) {
    userTitleDefinition = std::move(title);
    userTitleSlot = slot;
}

} // namespace Vexlin::Customization
