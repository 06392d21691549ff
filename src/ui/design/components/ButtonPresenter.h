#pragma once

#include "ui/design/components/ButtonView.h"
#include "ui/design/components/InteractableSaffelAssetPresenter.h"

namespace Vexlin {

/// A design button as screens see it. Every shared button and row has one.
class ButtonPresenter : public InteractableSaffelAssetPresenter<ButtonComponentController, ButtonView> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// No icon hides the slot.
    void SetIcon(int index, const std::optional<IconTokenData>& icon);
    /// Slots beyond the list are hidden.
    void SetIcons(const QList<IconTokenData>& icons);
    /// The badge of the button, if it has one, counts again.
    void UpdateRooster();
    void SetRoosterTypes(const QList<ActivityType>& types);

    QList<Ref<IconTokenController>> IconControllers();
    QList<Ref<ImageCustomElementController>> ImageControllers();
    QList<Ref<ColorTokenController>> TextColorControllers();
    QList<Ref<ColorTokenController>> ImageColorControllers();

protected:
    void Listen(ButtonView& source) override { RelayPointerEvents(source); }
};

using IButtonPresenter = ButtonPresenter;

} // namespace Vexlin
