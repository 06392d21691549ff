#pragma once

#include "engine/objects/Component.h"
#include "features/packs/data/PackDefinitionModel.h"

namespace Vexlin {
class TextItem;
} // namespace Vexlin

namespace Vexlin::Store {

/// One tier of a pack's odds table: the parallel's name and chance on its colour.
class OddsBlade : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Init(const QString& passedTierText, const QString& passedPercentText, const QColor& imageColor);

private:
    AUTHORED_REQUIRED(TextItem, tierText);
    AUTHORED_REQUIRED(TextItem, percentText);
    /// A face whose "color" takes the tier's colour, such as a Rectangle.
    AUTHORED_REQUIRED(SceneObject, backgroundImage);
};

/// The per-tier odds of a pack's parallel buckets, the rarest first, at most `maxOddsSections` of them.
class OddsDisplayWidget : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Init(const QList<Packs::ParallelBucketModel>& data);
    void Reset();
    int MaxOddsSections() const { return maxOddsSections; }

private:
    AUTHORED_EXPECTED_TEMPLATE(oddsBladeTemplate);
    AUTHORED_EXPECTED(SceneObject, oddsAttach);
    AUTHORED(int, maxOddsSections, 5);
    AUTHORED_REQUIRED(SceneObject, keepFirstObject);
    AUTHORED_REQUIRED(SceneObject, keepLastObject);

    QList<Ref<OddsBlade>> oddsBlades;
};

/// The caption of an odds bucket in a product's contents: its odds as a fraction over the shown card's tier
/// or name, as the reward item view of such a bucket shows it.
struct OddsBucketCaption {
    static constexpr auto Format = "<b>{0}<font=\"LiberationSans SDF\">\n{1}</font></b>";

    /// A single space without a bucket or a card. `cardTier` and `cardName` describe the shown card;
    /// `limitedCount` is its limited-edition count, or none.
    static QString GetBucketName(const Packs::OddsBucketModel* bucket, int itemCount, const QString& cardTier,
                                 const QString& cardName, std::optional<int> limitedCount, bool hasCard);
};

} // namespace Vexlin::Store
