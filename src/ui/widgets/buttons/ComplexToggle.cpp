/*
 * Fills the optional parts of a toggle and keeps its state objects in step with whether it is on.
 * Awake subscribes UpdateState to value changes, and OnEnable calls it directly, so the right
 * objects show before the first change. The icon is loaded by a fetcher, which is cleaned up on
 * destruction.
 */
#include "ui/widgets/buttons/ComplexToggle.h"

#include "core/config/URLs.h"
#include "engine/controls/RawImage.h"
#include "engine/typography/TextItem.h"
#include "ui/enhanceables/Enhanceable.h"
#include "ui/utility/GraphicLists.h"
#include "ui/widgets/images/TextureFetchAsync.h"

namespace Vexlin {

namespace {

constexpr float TintSeconds = 0.1F;

} // namespace

void ComplexToggle::SetTitle(const QString& text) {
    title = text;
    titleText.SetText(text);
}

void ComplexToggle::SetBody(const QString& text) {
    bodyText.SetText(text);
}

void ComplexToggle::SetColor(std::optional<Color> color) {
    if (colorGraphic) {
        colorGraphic->SetColor(color.value_or(Color::White()));
    }
}

void ComplexToggle::SetIcon(const QString& icon) {
    if (!iconImage || !textureFetch) {
        return;
    }
    // Init sets the address and the target image, so it has to come before Fetch.
    textureFetch->Init(URLs::GetSetCollectionImageUrl(icon), iconImage);
    textureFetch->Fetch();
}

void ComplexToggle::SetCheckboxVisibility(bool visible) {
    checkbox.SetActive(visible);
}

void ComplexToggle::SetInteractable(bool interactable, bool instant) {
    CrossFadeAll(colorTintGraphicTargets, interactable ? Color::White() : Color(disabledColor),
                 instant ? 0 : TintSeconds);
    SetInteractable(interactable);
    // The one-argument setter is not told of `instant`, so the transition is run here with the
    // caller's choice.
    DoStateTransition(CurrentState(), instant);
}

void ComplexToggle::UpdateState() {
    onObjects.SetActive(IsOn());
    offObjects.SetActive(!IsOn());
    if (enhanceable) {
        enhanceable->Enhance(IsOn() ? 1 : 0);
    }
}

void ComplexToggle::Awake() {
    Toggle::Awake();
    ValueChanged.Add(this, &ComplexToggle::UpdateState);
}

void ComplexToggle::OnEnable() {
    Toggle::OnEnable();
    UpdateState();
}

void ComplexToggle::OnDestroy() {
    if (textureFetch) {
        textureFetch->Cleanup();
    }
    Toggle::OnDestroy();
}

} // namespace Vexlin
