/*
 * Applies what its bar decides to the parts of one tab, and reports clicks back with the index it
 * was given. Init has to come first, as it connects the button and hides the badge; the setters
 * may then be called in whatever order. The tab does not select itself on a click, but waits for
 * SetSelected.
 */
#include "ui/widgets/tabs/Tab.h"

#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/typography/TextItem.h"
#include "ui/widgets/badges/ActivityRooster.h"
#include "ui/widgets/tabs/DeactivatedButtonPopup.h"

namespace Vexlin {

Ref<Button> Tab::GetButton() const {
    return button;
}

Ref<TextItem> Tab::Title() const {
    return title;
}

void Tab::Init(int index, OwnedCallback<int> cb, AlignmentOptions align) {
    if (!deactivatedButtonPopup) {
        deactivatedButtonPopup = GetComponent<DeactivatedButtonPopup>();
    }
    Object()->SetName(tabName + QString::number(index));
    // Dropping the earlier handler first means that a repeated Init leaves one callback with the
    // latest index, not two.
    button->Clicked.RemoveAll(this);
    button->Clicked.Add(this, [cb = std::move(cb), index] { cb(index); });
    RefeshAlignmentObjects(align);
    activityRooster.SetActive(false);
}

void Tab::SetTitle(const QString& text) {
    if (title) {
        title->SetTextWithEvent(text);
    }
}

void Tab::SetIcon(const Sprite& sprite) {
    icon.SetSprite(sprite);
    icon.SetActive(bool(sprite));
}

void Tab::SetActivityType(std::optional<ActivityType> type) {
    if (type && activityRooster) {
        // The type is set before the badge is shown, so it does not appear with an old one.
        activityRooster->SetRoosterType(*type, false);
    }
    activityRooster.SetActive(type.has_value());
}

void Tab::SetSelected(bool isSelected, bool highlightTab) {
    // The highlight needs both flags, while the colours below follow the selection alone.
    highlight->SetActive(isSelected && highlightTab);
    Recolor(isSelected);
}

void Tab::Recolor(bool isSelected) {
    // Without this option the authored colours of title and icon are left untouched.
    if (!changeColorOnSelect) {
        return;
    }
    const QColor color = isSelected ? selectedColor : regularColor;
    if (title) {
        title->SetColor(color);
    }
    if (icon) {
        icon->SetColor(color);
    }
}

void Tab::SetButtonEnabled(bool enabled, bool enableDeactivatedButtonPopup) {
    button->SetInteractable(enabled);
    if (deactivatedButtonPopup) {
        deactivatedButtonPopup->SetEnabled(enableDeactivatedButtonPopup);
    }
}

void Tab::RefeshAlignmentObjects(AlignmentOptions align) {
    alignment = align;
    const auto show = [align](const QList<Ref<SceneObject>>& details, AlignmentOptions owner) {
        for (const Ref<SceneObject>& detail : details) {
            if (detail) {
                // Left, for example, shows the left details and hides the default and right ones.
                // An object placed in more than one list ends up as the last of the three calls
                // sets it.
                detail->SetActive(owner == align);
            }
        }
    };
    show(defaultAlignmentDetails, AlignmentOptions::None);
    show(leftAlignmentDetails, AlignmentOptions::Left);
    show(rightAlignmentDetails, AlignmentOptions::Right);
}

} // namespace Vexlin
