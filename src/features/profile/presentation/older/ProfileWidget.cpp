/*
 * Helpers that tie the page's design buttons to feature gating, text and icons, passing over a
 * missing button when setting text or icons.
 */
#include "features/profile/presentation/older/ProfileWidget.h"

#include "core/config/FeatureStateSettings.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/design/tokens/IconTokenController.h"

namespace Vexlin::Profile {

void ProfileWidget::HandleButtonFeatureState(const Ref<ButtonPresenter>& button, const QString& featureKey,
                                             std::function<void()> handler) {
    // The outer lambda captures by reference and moves the handler out, so it may run only during
    // this call and only once.
    FeatureStateSettings::GateButton(button, featureKey, [&] {
        button->OnClick.Add(this, [handler = std::move(handler)] { handler(); });
    });
}

void ProfileWidget::SetButtonText(const Ref<ButtonPresenter>& button, const StringAndParams& text) {
    if (button) {
        button->SetText(0, text);
    }
}

void ProfileWidget::SetButtonIcons(const Ref<ButtonPresenter>& button, const QList<IconTokenData>& icons) {
    if (!button || icons.isEmpty()) {
        return;
    }
    const QList<Ref<IconTokenController>> iconSlots = button->IconControllers();
    // The shorter list sets the limit: with three slots and two icons, the third slot keeps what
    // it had.
    for (int index = 0; index < iconSlots.size() && index < icons.size(); ++index) {
        if (iconSlots[index]) {
            iconSlots[index]->SetData(icons[index]);
        }
    }
}

} // namespace Vexlin::Profile
