#include "features/store/presentation/items/RedeemableContainerView.h"

#include "core/utility/Check.h"
#include "engine/typography/TextItem.h"

namespace Vexlin::Store {

void RedeemableContainerView::Awake() {
    Check(this, title, "title");
    Check(this, countInfo, "countInfo");
}

void RedeemableContainerView::SetOptionalText(const Ref<TextItem>& field, const QString& text) {
    if (!field) {
        return;
    }
    SceneObject::Of(field)->SetActive(!text.isEmpty());
    field->SetText(text);
}

void RedeemableContainerView::Init(const QString& titleText, const QString& countText,
                                   const QString& headlineText, const QString& descriptionText,
                                   const Redemption::Redeemable*, const QString&) {
    SetOptionalText(title, titleText);
    SetOptionalText(countInfo, countText);
    SetOptionalText(headline, headlineText);
    SetOptionalText(description, descriptionText);
    if (expandButtonRoot) {
        expandButtonRoot->SetActive(!descriptionText.isEmpty());
    }
}

void RedeemableContainerView::Clear() {}

} // namespace Vexlin::Store
