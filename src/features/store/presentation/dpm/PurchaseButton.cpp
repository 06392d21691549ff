/*
 * Draws a purchase button's cost and, for the side-bar variant, its selected, coloured and
 * thumbnail looks. Setup happens once and on demand, because the setters may be called before the
 * component wakes. SetCost turns everything off and then switches on what the cost needs, so a
 * reused button carries nothing over.
 */
#include "features/store/presentation/dpm/PurchaseButton.h"

#include "core/localization/I2Loc.h"
#include "engine/geometry/LayoutElement.h"
#include "engine/geometry/LayoutRebuilder.h"
#include "engine/typography/TextItem.h"
#include "ui/design/components/ButtonPresenter.h"

namespace Vexlin::Store {
namespace {

constexpr QColor NoImageTint{128, 128, 128};

} // namespace

void PurchaseButton::Init() {
    // A second pass would add another click handler, and each press would then be handled twice;
    // it would also hide an image that SetCost has switched on.
    if (initialized) {
        return;
    }
    initialized = true;
    if (button) {
        button->OnClick.Add(this, [this] { OnButtonClicked(); });
    }
    coinImage.SetActive(false);
    gemImage.SetActive(false);
}

void PurchaseButton::SetCost(const std::optional<CurrencyCostData>& cost) {
    Init();
    gemImage.SetActive(false);
    coinImage.SetActive(false);
    costRoot.SetActive(cost.has_value());
    if (!cost || !text) {
        return;
    }
    // The first form that applies wins, in the order free, gems, coins, price. A cost with 50 gems
    // and 200 coins shows only the gem image and 50. If none applies, not even a price text, the
    // message about the account is shown.
    if (cost->Free) {
        text->SetText(I2Loc::Get("Common/Free"));
    } else if (cost->Gems >= 1) {
        gemImage.SetActive(true);
        text->SetText(QString::number(cost->Gems));
    } else if (cost->Coins >= 1) {
        coinImage.SetActive(true);
        text->SetText(QString::number(cost->Coins));
    } else if (const QString price = cost->Price(); !price.isEmpty()) {
        text->SetText(price);
    } else {
        QString message = I2Loc::Get("Store/CANNOT_ACCESS_GOOGLE_ACCOUNT_MSG");
        if (!cannotAccessTextTemplate.isEmpty()) {
            // The replacement works on a copy, because QString::replace changes the string it is
            // called on and the template is needed again.
            message = QString(cannotAccessTextTemplate).replace("{0}", message);
        }
        if (!cannotAccessButtonIcon.isEmpty()) {
            message = cannotAccessButtonIcon + " " + message;
        }
        text->SetText(message);
    }
}

void PurchaseButton::SetButtonIntractability(bool passedState) {
    button.SetInteractable(passedState);
}

void SideBarButton::Awake() {
    PurchaseButton::Awake();
    InitLayout();
}

void SideBarButton::InitLayout() {
    // The authored width must be read once, before SetThumbnail overwrites it in the layout
    // element; a later read could take the thumbnail width for the full one.
    if (isInitialized) {
        return;
    }
    if (layoutElement) {
        preferredWidth = layoutElement->PreferredWidth();
    }
    isInitialized = true;
}

void SideBarButton::OnButtonClicked() {
    PurchaseButton::OnButtonClicked();
    ButtonClicked.Raise(Ref<SideBarButton>(this));
}

void SideBarButton::SetSelected(bool selected) {
    InitLayout();
    // A selected tab shows its highlight and cannot be pressed again.
    SetButtonIntractability(!selected);
    if (button) {
        button->SetHighlighted(selected);
    }
    highlight.SetActive(selected);
}

void SideBarButton::SetCustomName(const QString& name) {
    customName = name;
    label.SetText(name);
}

void SideBarButton::SetColor(const QColor& color) {
    InitLayout();
    if (image) {
        image->Item()->setProperty("color", color);
    }
}

QColor SideBarButton::TintColor() const {
    return image ? image->Item()->property("color").value<QColor>() : NoImageTint;
}

void SideBarButton::SetThumbnail(bool isThumbnail) {
    objectsToHideOnThumbnail.SetActive(!isThumbnail);
    objectsToShowOnThumbnail.SetActive(isThumbnail);
    // Both widths must be known, or the layout is left alone. With a thumbnail width of 80 and a
    // stored width of 200, the button switches between 80 and 200; the minimum is set too, so that
    // the layout cannot squeeze it below that.
    if (layoutElement && thumbnailPreferredWidth > 0 && preferredWidth > 0) {
        const float width = isThumbnail ? float(thumbnailPreferredWidth) : preferredWidth;
        layoutElement->SetPreferredWidth(width);
        layoutElement->SetMinWidth(width);
    }
    if (button) {
        LayoutRebuilder::ForceRebuild(button->Object());
    }
}

} // namespace Vexlin::Store
