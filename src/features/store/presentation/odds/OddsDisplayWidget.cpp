/*
 * Builds the table of odds per tier and words the caption of an odds bucket. Init clears the old
 * blades, picks and sorts the buckets that fit, makes one blade for each known parallel, and then
 * puts the heading and footer back at the two ends. The caption code is static and keeps no state,
 * so item views can call it without a table.
 */
#include "features/store/presentation/odds/OddsDisplayWidget.h"

#include "cards/collectibles/CollectibleManager.h"
#include "core/localization/I2Loc.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "features/store/business/FractionConverter.h"

#include <algorithm>

namespace Vexlin::Store {

void OddsBlade::Init(const QString& passedTierText, const QString& passedPercentText,
                     const QColor& imageColor) {
    tierText->SetText(passedTierText);
    percentText->SetText(passedPercentText);
    // The colour is set by property name, so an item that declares no such property would simply
    // draw unchanged.
    backgroundImage->Item()->setProperty("color", imageColor);
}

void OddsDisplayWidget::Reset() {
    for (const Ref<OddsBlade>& blade : oddsBlades) {
        if (blade) {
            Destroy(blade->Object());
        }
    }
    oddsBlades.clear();
}

void OddsDisplayWidget::Init(const QList<Packs::ParallelBucketModel>& data) {
    // Clearing first makes Init repeatable, and means that empty data leaves an empty table.
    Reset();
    if (data.isEmpty() || !oddsBladeTemplate) {
        return;
    }
    // The last buckets of the list are the ones kept: with 7 buckets and room for 5, the first 2
    // are skipped.
    const qsizetype skipped = std::max<qsizetype>(0, data.size() - maxOddsSections);
    struct Row {
        Collectibles::ParallelModelPtr parallel;
        float odds;
        qsizetype order;
    };
    QList<Row> rows;
    const auto manager = Collectibles::CollectibleManager::Instance();
    for (qsizetype index = skipped; index < data.size(); ++index) {
        // Each row keeps its own odds, so that two buckets of one parallel show their own figures; a
        // parallel the card data does not know is left out.
        const Collectibles::ParallelModelPtr parallel =
            manager ? manager->GetParallel(data[index].parallelID) : nullptr;
        if (parallel) {
            rows.append({parallel, data[index].bucketEntryOdds, index});
        }
    }
    // std::sort does not keep equal elements in order, so the original index breaks ties. Sort
    // keys 10, 30, 30 at indexes 2, 3, 4 come out as indexes 3, 4, 2.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.parallel->SortKey() != b.parallel->SortKey() ? a.parallel->SortKey() > b.parallel->SortKey()
                                                              : a.order < b.order;
    });
    for (const Row& row : rows) {
        const Ref<OddsBlade> blade = oddsBladeTemplate.Instantiate<OddsBlade>(oddsAttach);
        oddsBlades.append(blade);
        blade->Object()->SetActive(true);
        // Odds are a share of 1, so 0.25 becomes the figure 25.
        blade->Init(row.parallel->Name(), FormatLocal("{0} %", row.odds * 100),
                    QColor(row.parallel->GetColor()));
    }
    // The heading stays above the blades, and the footer below them.
    QQuickItem* first = keepFirstObject->Item()->parentItem()->childItems().first();
    // An item cannot be stacked against itself, so it is moved only when a sibling holds the end
    // place. This has to follow the creation of the blades, which may change the order of the
    // children.
    if (first != keepFirstObject->Item()) {
        keepFirstObject->Item()->stackBefore(first);
    }
    QQuickItem* last = keepLastObject->Item()->parentItem()->childItems().last();
    if (last != keepLastObject->Item()) {
        keepLastObject->Item()->stackAfter(last);
    }
}

QString OddsBucketCaption::GetBucketName(const Packs::OddsBucketModel* bucket, int itemCount,
                                         const QString& cardTier, const QString& cardName,
                                         std::optional<int> limitedCount, bool hasCard) {
    if (!bucket || !hasCard) {
        return " ";
    }
    QString cardPart;
    // Several candidates are described by the tier they share, with the limited count worked in if
    // there is one; a single candidate is described by its name.
    if (itemCount > 1) {
        cardPart = cardTier;
        if (!cardPart.isEmpty() && limitedCount) {
            cardPart = I2Loc::Get("DPM/LIMITED_EDITION_BUCKET", {*limitedCount, cardTier});
        }
    } else {
        cardPart = cardName;
    }
    const float odds = bucket->bucketEntryOdds;
    // Without positive odds the card part stands alone, with no odds line and no markup around it.
    if (odds <= 0) {
        return cardPart;
    }
    QString oddsPart;
    // Odds below 1 are worded as a fraction; odds of 1 or more mean a guaranteed pick, worded by
    // how many cards are chosen.
    if (odds < 1) {
        const auto [whole, numerator, denominator] = FractionConverter::Convert(odds, 0);
        oddsPart = I2Loc::Get("DPM/ODDS", {static_cast<qint64>(numerator), static_cast<qint64>(denominator)});
    } else {
        oddsPart = I2Loc::GetPlural("DPM/ALL_GUARANTEED_PLURAL", bucket->cardsToChooseCount);
    }
    return QString(Format).replace("{0}", oddsPart).replace("{1}", cardPart);
}

} // namespace Vexlin::Store
