#pragma once

#include "engine/controls/Sprite.h"
#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "ui/widgets/badges/ActivityType.h"

#include <optional>

namespace Vexlin {

class ActivityRooster;
class Button;
class DeactivatedButtonPopup;
class Image;
class TextItem;

/// One tab of a tab bar: a title, an icon, a badge and a highlight, with decorations for the ends of the row.
class Tab : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class AlignmentOptions { None, Left, Right };
    Q_ENUM(AlignmentOptions)

    void Init(int index, OwnedCallback<int> cb, AlignmentOptions align);
    void SetTitle(const QString& text);
    /// No sprite hides the icon.
    void SetIcon(const Sprite& sprite);
    /// No type hides the badge.
    void SetActivityType(std::optional<ActivityType> type);
    void SetSelected(bool isSelected, bool highlightTab);
    /// A disabled tab explains itself with a popup when it is pressed, if `enableDeactivatedButtonPopup`.
    void SetButtonEnabled(bool enabled, bool enableDeactivatedButtonPopup);
    void RefeshAlignmentObjects(AlignmentOptions align);

    AlignmentOptions Alignment() const { return alignment; }
    Ref<Button> GetButton() const;
    Ref<TextItem> Title() const;

private:
    void Recolor(bool isSelected);

    AUTHORED_REQUIRED(Button, button);
    AUTHORED_REF(TextItem, title);
    AUTHORED_REF(Image, icon);
    AUTHORED_REQUIRED(SceneObject, highlight);
    AUTHORED_REF(ActivityRooster, activityRooster);
    AUTHORED(QString, tabName, "Tab");
    AUTHORED(Vexlin::Tab::AlignmentOptions, alignment, AlignmentOptions::None);
    AUTHORED_LIST(SceneObject, defaultAlignmentDetails);
    AUTHORED_LIST(SceneObject, leftAlignmentDetails);
    AUTHORED_LIST(SceneObject, rightAlignmentDetails);
    AUTHORED(QColor, regularColor, QColor(Qt::white));
    AUTHORED(QColor, selectedColor, QColor(Qt::white));
    AUTHORED(bool, changeColorOnSelect, false);
    AUTHORED_REF(DeactivatedButtonPopup, deactivatedButtonPopup);
};

} // namespace Vexlin
