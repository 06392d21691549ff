/*
 * Fills one reusable toaster view and passes its taps and the end of its hiding to whoever set the
 * callbacks. Show comes first and leaves the buttons off, Activate turns them on when the
 * toaster's turn comes, and Hide ends in OnHideComplete, with or without an animation. The
 * authored panel and icon lists are turned into lookups on first use and kept for later toasters.
 */
#include "ui/toasters/ToasterItemView.h"

#include "core/logging/VELog.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Image.h"
#include "engine/controls/Sprite.h"
#include "engine/events/Guard.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "ui/design/components/ButtonPresenter.h"

namespace Vexlin {

void ToasterPanelKeyPair::SetActive(bool isActive) const {
    root.SetActive(isActive);
}

void ToasterPanelKeyPair::SetInteractable(bool isInteractable) const {
    button.SetInteractable(isInteractable);
}

void ToasterItemView::Awake() {
    for (const Ref<ToasterPanelKeyPair>& panel : panelMap) {
        // A panel may have no link button.
        if (panel->button) {
            panel->button->OnClick.Add(this, &ToasterItemView::HandleLink);
        }
    }
    closeButton->OnClick.Add(this, &ToasterItemView::HandleClose);
}

void ToasterItemView::OnDestroy() {
    // Cleared so that a late click or animation end does not call an owner through a destroyed
    // view.
    OnLink = {};
    OnClose = {};
    OnHideComplete = {};
}

const QHash<ToasterKinds::PanelType, ToasterPanelKeyPair*>& ToasterItemView::PanelLookup() {
    if (!panelLookup) {
        panelLookup.emplace();
        for (const Ref<ToasterPanelKeyPair>& pair : panelMap) {
            // The first entry for a key wins; a later one is reported and left out of the lookup.
            if (panelLookup->contains(pair->key)) {
                VELog::LogWarning(Format("Multiple keys found: {0}", pair->key));
                continue;
            }
            panelLookup->insert(pair->key, pair.Get());
        }
    }
    return *panelLookup;
}

const QHash<ToasterKinds::IconType, QUrl>& ToasterItemView::IconLookup() {
    if (!iconLookup) {
        iconLookup.emplace();
        for (const Ref<ToasterIconKeyPair>& pair : iconMap) {
            if (iconLookup->contains(pair->key)) {
                VELog::LogWarning(Format("Multiple keys found: {0}", pair->key));
                continue;
            }
            iconLookup->insert(pair->key, pair->icon);
        }
    }
    return *iconLookup;
}

void ToasterItemView::Show(const ToasterData& data) {
    toasterData = data.toaster;
    const QString title = data.Title();
    const QString body = data.Body();
    // An empty text hides its item, which also clears what an earlier toaster left in a reused
    // view.
    titleText->Object()->SetActive(!title.isEmpty());
    titleText->SetText(title);
    bodyText->Object()->SetActive(!body.isEmpty());
    bodyText->SetText(body);
    panelType = data.Panel();
    for (ToasterPanelKeyPair* panel : PanelLookup()) {
        panel->SetActive(panel->key == panelType);
        // Buttons stay off until Activate, so a toaster that waits its turn cannot be followed or
        // closed.
        panel->SetInteractable(false);
    }
    const auto picture = IconLookup().constFind(data.Icon());
    // An icon type without an entry in iconMap hides the whole icon area.
    iconRoot->SetActive(picture != IconLookup().cend());
    if (picture != IconLookup().cend() && icon) {
        icon->SetSprite(Sprite::Load(*picture));
    }
    deepLink = data.Deeplink();
    closeButton->SetInteractable(false);
    Fire(showTrigger);
}

void ToasterItemView::Activate() {
    if (ToasterPanelKeyPair* panel = PanelLookup().value(panelType)) {
        // A toaster without a link keeps its panel's button off, though it can still be closed.
        panel->SetInteractable(!deepLink.isEmpty());
    }
    closeButton->SetInteractable(true);
    Fire(activateTrigger);
}

void ToasterItemView::Hide() {
    // With no animation to play, nothing would report its end, and the item would stay first and
    // block those behind it. The end is therefore reported at once, so the caller may find the
    // item already removed when this returns.
    if (hideTrigger.isEmpty() || !animator) {
        HandleHideComplete();
        return;
    }
    Fire(hideTrigger);
}

void ToasterItemView::HandleLink() {
    if (OnLink) {
        OnLink(this, deepLink);
    }
}

void ToasterItemView::HandleClose() {
    if (OnClose) {
        OnClose(this);
    }
}

void ToasterItemView::HandleHideComplete() {
    Guarded([&] {
        if (OnHideComplete) {
            OnHideComplete(this);
        }
    });
}

void ToasterItemView::Fire(const QString& trigger) const {
    if (!trigger.isEmpty() && animator) {
        animator->SetTrigger(trigger);
    }
}

} // namespace Vexlin
