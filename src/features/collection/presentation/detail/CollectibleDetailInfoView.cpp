/*
 * Shows a card's facts as text rows and links the card to its set. The owner pushes values in
 * through the setters, which mostly write straight to the controls and replace empty text with a
 * placeholder. SetCollectibleSetData is different: it only stores what a later click on the set
 * button needs, and that click either opens the set or says there is none. Awake wires the buttons
 * and hides the panel, after which ShowInfo and ShowCollectible switch it on and off.
 */
#include "features/collection/presentation/detail/CollectibleDetailInfoView.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/controls/ScrollRect.h"
#include "engine/events/EngineLog.h"
#include "engine/geometry/RectTransform.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "features/collection/presentation/search/SearchHistoryCopyButton.h"
#include "features/sets/business/SetCollectionManager.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::CollectibleDetail {

namespace {

constexpr auto SetLinkEvent = "collectible.clicked_set_link";

QString OrNoValue(const QString& text) {
    return text.isEmpty() ? QString(CollectibleDetailInfoView::NoValueText) : text;
}

} // namespace

void CollectibleDetailInfoView::Awake() {
    setButton->Clicked.Add(this, &CollectibleDetailInfoView::OnSetClicked);
    // The close button is optional, while setButton is used unchecked and must be assigned. A
    // press only raises Close; hiding the panel is left to the listener.
    if (xButton) {
        xButton->Clicked.Add(this, [this] { Close.Raise(); });
    }
    infoRoot.SetActive(false);
}

void CollectibleDetailInfoView::SetCardName(const QString& name) {
    cardName->SetText(OrNoValue(name));
}

void CollectibleDetailInfoView::SetID(const QString& checklistNumber) {
    collectibleID->SetText(OrNoValue(checklistNumber));
}

void CollectibleDetailInfoView::SetReleaseYear(const QString& year) {
    releaseYear->SetText(OrNoValue(year));
}

void CollectibleDetailInfoView::SetSetName(const QString& name) {
    setName->SetText(OrNoValue(name));
}

void CollectibleDetailInfoView::SetLimitedEditionCount(const QString& count) {
    // Setting a count also reveals its row, so a caller that wants it hidden must call
    // ToggleLimitedEditionCount(false) afterwards.
    ToggleLimitedEditionCount(true);
    limitedEditionCount->SetText(OrNoValue(count));
}

void CollectibleDetailInfoView::ToggleLimitedEditionCount(bool active) {
    limitedEditionCountObject->SetActive(active);
}

void CollectibleDetailInfoView::SetCollectibleSetData(
    const std::shared_ptr<Collectibles::CollectibleSetDTO>& collectibleSet) {
    collectibleSetDto = collectibleSet;
    // A link needs both ids. With a WaveId but an empty VariantId the data is reset, so a link
    // left from the previous card can't open the wrong set.
    if (collectibleSet && !collectibleSet->WaveId.isEmpty() && !collectibleSet->VariantId.isEmpty()) {
        setDetailInitializationData =
            Sets::SetDetailInitializationData{{}, collectibleSet->WaveId, collectibleSet->VariantId};
    } else {
        setDetailInitializationData.reset();
    }
}

void CollectibleDetailInfoView::SetInstanceCount(int count) {
    // A negative count stands for unknown and shows the localized abbreviation; 0 is a real count
    // and shows as 0.
    instanceCount->SetText(count < 0 ? I2Loc::Get("Common/ABBR_NOT_AVAILABLE") : QString::number(count));
}

void CollectibleDetailInfoView::SetCollectionScoreValue(double value) {
    collectionScoreValue->SetText(Format("{0}", value));
}

void CollectibleDetailInfoView::SetAvailability(const QString& availability) {
    if (!availabilityImage || !availabilityText) {
        return;
    }
    struct Look {
        QColor color;
        const char* term;
    };
    // Stays empty for a state that isn't one of the three below. The comparison is exact, so
    // "Sold_Out" would not match.
    std::optional<Look> look;
    if (availability == "for_sale") {
        look = Look{forSaleColor, "Common/FOR_SALE"};
    } else if (availability == "sold_out") {
        look = Look{soldOutColor, "Common/Sold Out"};
    } else if (availability == "coming_soon") {
        look = Look{comingSoonColor, "Common/Coming Soon"};
    }
    // An unknown state is logged and leaves the colour and text as they were, so the two never
    // disagree.
    if (!look) {
        EngineLog::Error("The given collectible availability state doesn't match a defined state'");
        return;
    }
    availabilityImage->SetColor(look->color);
    availabilityText->SetText(I2Loc::Get(look->term));
}

void CollectibleDetailInfoView::SetWaveAndVariant(const QString& wave, const QString& variant) {
    // The placeholder appears only when both parts are empty; one part is enough to use the joined
    // form.
    waveAndVariant->SetText(wave.isEmpty() && variant.isEmpty() ? QString(NoValueText)
                                                                : Format("{0} - {1}", wave, variant));
}

void CollectibleDetailInfoView::SetSetNameVisibility(bool shouldShow) {
    setNameObject.SetActive(shouldShow);
}

void CollectibleDetailInfoView::SetAwardBadgeVisibility(bool shouldShow) {
    awardsBadge->SetActive(shouldShow);
}

void CollectibleDetailInfoView::SetSearchTerm(const QString& term) {
    searchTerms->SetText(term.isEmpty() ? I2Loc::Get("Common/None") : term);
    if (copySearchButton) {
        // The button gets the raw term, so the localized word for none, shown for an empty term,
        // is never what it is given.
        copySearchButton->SetTerm(term);
    }
}

void CollectibleDetailInfoView::SetAffiliationText(const QString& text, bool shouldShow) {
    affiliationObject.SetActive(shouldShow);
    // When hidden, the old text stays in place, so showing the row again needs the text passed
    // anew.
    if (shouldShow && affiliation) {
        affiliation->SetText(text);
    }
}

void CollectibleDetailInfoView::Reset() {
    scrollView->SetNormalizedPosition(Vector2(1, 1));
}

void CollectibleDetailInfoView::ShowInfo() {
    // The panel is moved under its window before Stretch, so that it is fitted to the new parent,
    // and becomes visible last.
    infoAttach->Object()->SetParent(infoViewWindow.Get());
    infoAttach->Stretch();
    infoRoot.SetActive(true);
}

void CollectibleDetailInfoView::ShowCollectible() {
    infoRoot.SetActive(false);
}

void CollectibleDetailInfoView::OnSetClicked() {
    // Depends on the last SetCollectibleSetData call. Without link data the user gets a popup, and
    // the click is still tracked, with "N/A" as the set id.
    if (setDetailInitializationData) {
        const QString setId = collectibleSetDto ? collectibleSetDto->SetId : QString();
        Sets::SetCollectionManager::OpenSetDetails(setDetailInitializationData, setId, false);
        AnalyticsManager::TrackEventMetadata(SetLinkEvent, {{"set_id", setId}, {"collectible_id", id}});
        AnalyticsManager::TrackEvent(SetLinkEvent);
        return;
    }
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->Instantiate(I2Loc::Get("Sets/NOT_PART_OF_SET"));
    }
    AnalyticsManager::TrackEventMetadata(SetLinkEvent, {{"set_id", "N/A"}, {"collectible_id", id}});
    AnalyticsManager::TrackEvent(SetLinkEvent);
}

} // namespace Vexlin::CollectibleDetail
