/*
 * Declares one page that takes its facts through setters and can be flipped between two faces, the
 * info and the card. CollectibleDetailView finds these pages in its scroll cells, calls ShowInfo
 * or ShowCollectible on each when its mode changes, and listens to Close only while info mode is
 * on. The set's detail data is kept apart from the visible texts, as an optional that others read
 * through SetDetailData.
 */
#pragma once

#include "cards/collectibles/CollectibleDefinition.h"
#include "engine/objects/Component.h"
#include "features/sets/data/SetModel.h"

#include <optional>

namespace Vexlin {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Search {
class SearchHistoryCopyButton;
} // namespace Vexlin::Search

namespace Vexlin::CollectibleDetail {

/// One info page of the detail screen's carousel: the card's facts beside a small copy of it, with a link
/// to its set.
class CollectibleDetailInfoView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto NoValueText = "-";

    using Component::Component;

    /// The page's close button was pressed.
    Event<> Close;

    // Hands out the page's own rect rather than a measurement of it, so what a caller does to it
    // shows on the page.
    Ref<RectTransform> GetInfoCollectibleWindow() const { return infoViewWindow; }

    void SetCardName(const QString& name);
    void SetID(const QString& id);
    void SetReleaseYear(const QString& year);
    void SetSetName(const QString& name);
    void SetLimitedEditionCount(const QString& count);
    void ToggleLimitedEditionCount(bool active);
    // Only stores the value and writes no text item, so a call to it alone leaves what the page
    // shows unchanged.
    void SetCollectibleID(const QString& collectibleId) { id = collectibleId; }
    void SetCollectibleSetData(const std::shared_ptr<Collectibles::CollectibleSetDTO>& collectibleSet);
    void SetInstanceCount(int count);
    void SetCollectionScoreValue(double value);
    void SetAvailability(const QString& state);
    void SetWaveAndVariant(const QString& wave, const QString& variant);
    void SetSetNameVisibility(bool shouldShow);
    void SetAwardBadgeVisibility(bool shouldShow);
    void SetSearchTerm(const QString& term);
    void SetAffiliationText(const QString& text, bool shouldShow);
    void Reset();
    void ShowInfo();
    void ShowCollectible();

    // The reference points into this page: copy the value if it must outlive the page or its next
    // change. It starts as none, so test it before reading through it.
    const std::optional<Sets::SetDetailInitializationData>& SetDetailData() const {
        return setDetailInitializationData;
    }

protected:
    void Awake() override;

private:
    void OnSetClicked();

    AUTHORED_REQUIRED(RectTransform, infoAttach);
    // The three sale state colours share one default, so they look alike unless the layout sets
    // them.
    AUTHORED(QColor, forSaleColor, QColor(255, 255, 255));
    AUTHORED(QColor, soldOutColor, QColor(255, 255, 255));
    AUTHORED(QColor, comingSoonColor, QColor(255, 255, 255));
    AUTHORED_REF(SceneObject, infoRoot);
    AUTHORED_REQUIRED(RectTransform, infoViewWindow);
    AUTHORED_REQUIRED(ScrollRect, scrollView);
    AUTHORED_REQUIRED(TextItem, cardName);
    AUTHORED_REQUIRED(TextItem, collectibleID);
    AUTHORED_REQUIRED(TextItem, instanceCount);
    AUTHORED_REQUIRED(TextItem, collectionScoreValue);
    AUTHORED_REQUIRED(TextItem, limitedEditionCount);
    AUTHORED_REQUIRED(SceneObject, limitedEditionCountObject);
    AUTHORED_REF(SceneObject, setNameObject);
    AUTHORED_REQUIRED(TextItem, releaseYear);
    AUTHORED_REF(Image, availabilityImage);
    AUTHORED_REF(TextItem, availabilityText);
    AUTHORED_REQUIRED(TextItem, setName);
    AUTHORED_REQUIRED(TextItem, waveAndVariant);
    AUTHORED_REQUIRED(Button, setButton);
    AUTHORED_REQUIRED(TextItem, searchTerms);
    AUTHORED_REF(Search::SearchHistoryCopyButton, copySearchButton);
    AUTHORED_REF(TextItem, affiliation);
    AUTHORED_REF(SceneObject, affiliationObject);
    AUTHORED_REQUIRED(SceneObject, awardsBadge);
    AUTHORED_REF(Button, xButton);

    // Shared with whoever else holds the set, and null until one is given.
    std::shared_ptr<Collectibles::CollectibleSetDTO> collectibleSetDto;
    std::optional<Sets::SetDetailInitializationData> setDetailInitializationData;
    QString id;
};

} // namespace Vexlin::CollectibleDetail
