/*
 * Forwards each call to the ButtonComponentView, which it reaches afresh through the controller. A
 * missing controller is searched for again on every call, so a later call can succeed where an
 * earlier one did not. While the view cannot be reached, setters do nothing and getters return an
 * empty list.
 */
#include "ui/design/components/ButtonPresenter.h"

namespace Vexlin {

void ButtonPresenter::SetIcon(int index, const std::optional<IconTokenData>& icon) {
    if (const auto component = ComponentView()) {
        component->SetIcon(index, icon);
    }
}

void ButtonPresenter::SetIcons(const QList<IconTokenData>& icons) {
    if (const auto component = ComponentView()) {
        component->SetIcons(icons);
    }
}

void ButtonPresenter::UpdateRooster() {
    if (const auto component = ComponentView()) {
        component->UpdatePip();
    }
}

void ButtonPresenter::SetRoosterTypes(const QList<ActivityType>& types) {
    if (const auto component = ComponentView()) {
        component->SetRoosterTypes(types);
    }
}

// Not const, because ComponentView may gather the references on the way. An empty list can also
// mean that the component has no icon slots.
QList<Ref<IconTokenController>> ButtonPresenter::IconControllers() {
    const auto component = ComponentView();
    return component ? component->IconControllers() : QList<Ref<IconTokenController>>();
}

QList<Ref<ImageCustomElementController>> ButtonPresenter::ImageControllers() {
    const auto component = ComponentView();
    return component ? component->ImageControllers() : QList<Ref<ImageCustomElementController>>();
}

QList<Ref<ColorTokenController>> ButtonPresenter::TextColorControllers() {
    const auto component = ComponentView();
    return component ? component->TextColorControllers() : QList<Ref<ColorTokenController>>();
}

QList<Ref<ColorTokenController>> ButtonPresenter::ImageColorControllers() {
    const auto component = ComponentView();
    return component ? component->ImageColorControllers() : QList<Ref<ColorTokenController>>();
}

} // namespace Vexlin
