#pragma once

#include "ui/design/components/GenericComponentView.h"
#include "ui/design/tokens/ColorTokenController.h"
#include "ui/design/tokens/IconTokenController.h"
#include "ui/design/tokens/ImageCustomElementController.h"
#include "ui/widgets/badges/ActivityType.h"

namespace Vexlin {

class ActivityPip;

/// The slots of a design button: texts, icons, images and colours.
class ButtonComponentView : public GenericComponentView {
    Q_OBJECT
    QML_ELEMENT

public:
    /// No icon hides the slot. A slot that does not exist is ignored.
    void SetIcon(int index, const std::optional<IconTokenData>& icon);
    /// Slots beyond the list are hidden.
    void SetIcons(const QList<IconTokenData>& list);

    /// Asks the badge for its counts again.
    void UpdatePip();
    void SetRoosterTypes(const QList<ActivityType>& types);

    QList<Ref<IconTokenController>> IconControllers() const { return icons; }
    QList<Ref<ImageCustomElementController>> ImageControllers() const { return images; }
    QList<Ref<ColorTokenController>> TextColorControllers() const { return textColors; }
    QList<Ref<ColorTokenController>> ImageColorControllers() const { return imageColors; }

private:
    AUTHORED_LIST(IconTokenController, icons);
    AUTHORED_LIST(ImageCustomElementController, images);
    AUTHORED_LIST(ColorTokenController, textColors);
    AUTHORED_LIST(ColorTokenController, imageColors);
    AUTHORED_REF(ActivityPip, activityPip);
};

} // namespace Vexlin
