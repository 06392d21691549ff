#pragma once

#include "cards/collectibles/ScoreModel.h"
#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"

namespace Vexlin {
class TextItem;
} // namespace Vexlin

namespace Vexlin::Collectibles {

/// The display names of the plays that a card's stats count. The feature that knows the plays provides
/// the table; without one a stat shows its own key.
class StatNamings : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QString GetEventTypeName(const QString& eventType) = 0;
};

/// The stats of one game of a scoring card, one a line, with the stat that scored most featured on top.
class ScoreWindow : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Init(const QList<Stat>& stats);
    void SetToEmpty();
    /// "Goal x2 (+6)", after the prefix and a space when there is a prefix.
    QString FormatScore(const Stat& stat, const QString& prefix) const;

private:
    AUTHORED_REQUIRED(TextItem, featuredScoreText);
    AUTHORED_REQUIRED(TextItem, scoreListText);
    AUTHORED_REF(StatNamings, playerEventTypeNamings);
};

} // namespace Vexlin::Collectibles
