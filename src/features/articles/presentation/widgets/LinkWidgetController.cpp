/*
 * Sets up one of two button and caption pairs for a link, depending on whether it is a web
 * address, and opens the link on a tap. Initialize makes all the choices; OnLink only navigates
 * and reports the tap.
 */
#include "features/articles/presentation/widgets/LinkWidgetController.h"

#include "core/analytics/AnalyticsManager.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "features/store/business/ArticleDeepLinkTextLookup.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"

namespace Vexlin::Articles {

void LinkWidgetController::Initialize(WidgetModelPtr widget) {
    model = std::dynamic_pointer_cast<LinkWidgetModel>(widget);
    if (!model) {
        // Without a model both looks are hidden, so no empty button is left in the article.
        urlRoot->SetActive(false);
        deeplinkRoot->SetActive(false);
        return;
    }
    // The route without its argument serves the web check and the feature lookup, while the
    // caption lookup and navigation use the full link.
    const QString route = DeepLinkManager::GetDeepLinkWithoutArgument(model->LinkUrl());
    isWebURL = DeepLinkManager::CheckIfValidWebUrl(route);
    urlRoot->SetActive(isWebURL);
    deeplinkRoot->SetActive(!isWebURL);
    // A caption from the record wins; the lookup is asked only when that text is empty.
    const QString caption = model->LinkText().isEmpty()
                                ? Store::ArticleDeepLinkTextLookup::Instance()->GetText(model->LinkUrl())
                                : model->LinkText();
    if (isWebURL) {
        urlButton->Clicked.Add(this, &LinkWidgetController::OnLink);
        urlText->SetText(caption);
        return;
    }
    deeplinkButton->Clicked.Add(this, &LinkWidgetController::OnLink);
    deeplinkText->SetText(caption);
    // Only in-app links reach this switch, as web links have returned above. Off hides the whole
    // look, and TempOff leaves it visible but not tappable.
    switch (DeepLinkRoutes::GetDeepLinkFeatureState(route)) {
    case FeatureState::Off:
        deeplinkRoot->SetActive(false);
        break;
    case FeatureState::TempOff:
        deeplinkButton->SetInteractable(false);
        break;
    case FeatureState::On:
        break;
    }
}

void LinkWidgetController::OnLink() {
    if (!model) {
        return;
    }
    DeepLinkManager::Navigate(model->LinkUrl(), DeepLinkSource::LINK_WIDGET);
    AnalyticsManager::TrackEventMetadata("article.link_clicked", {{"link", model->LinkUrl()}});
    AnalyticsManager::TrackEvent("article.link_clicked");
}

} // namespace Vexlin::Articles
