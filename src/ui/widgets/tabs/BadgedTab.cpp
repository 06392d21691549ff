/*
 * Passes clicks on its button to OnSelected without marking itself selected; the look changes only
 * when the owner calls Show or sets the property.
 */
#include "ui/widgets/tabs/BadgedTab.h"

#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "ui/widgets/badges/RoosterItem.h"

namespace Vexlin {

void BadgedTab::Awake() {
    button->Clicked.Add(this, [this] { OnSelected(); });
}

void BadgedTab::Show(const QString& text, int claimable, bool isSelected) {
    title->SetText(text);
    if (badge) {
        badge->SetRoosterCount(claimable);
    }
    SetSelected(isSelected);
}

} // namespace Vexlin
