#pragma once

#include "cards/views/faces/ScoreWindow.h"
#include "engine/objects/Component.h"
#include "features/contests/data/ContestInterfaces.h"
#include "ui/lists/PooledScrollViewBase.h"
#include "ui/lists/PooledView.h"

#include <QVariantList>

namespace Vexlin {
class ScrollRect;
class SceneObject;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Contests {

/// The names of one kind of player and of the plays it scores for: `eventTypes: [{type: "goal", name:
/// "Goal"}]`.
class PlayerEventTypeNaming : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, playerTypeKey);
    /// A term with a singular and a plural form.
    AUTHORED(QString, playerTypeName);
    AUTHORED(QVariantList, eventTypes);
};

/// The table that turns the server's player-type and event-type keys into what the scoring views show. The
/// entry without a player type is the universal one, which settles event names that differ by player type.
class PlayerEventTypeNamings : public Collectibles::StatNamings {
    Q_OBJECT
    QML_ELEMENT

public:
    using StatNamings::StatNamings;

    /// Builds the look-up from the authored entries; it is built once.
    void Init();
    /// A tables of entries, as an asset would hold them: (player type, name term, event type to name).
    void Init(const QList<std::tuple<QString, QString, QList<std::pair<QString, QString>>>>& entries);

    QString GetPlayerTypeName(const QString& playerType);
    QString GetPlayersTypeName(const QString& playerType);
    /// With a null player type any entry naming the event will do, the first in the table.
    QString GetEventTypeName(const QString& playerType, const QString& eventType);
    /// For a score window, which knows no player type: the universal name where the entries disagree.
    QString GetEventTypeName(const QString& eventType) override;

    AUTHORED_LIST(PlayerEventTypeNaming, playerEventTypeNamings);

private:
    struct Entry {
        QString name;
        StringMap<QString> events;
    };

    void EnsureBuilt();
    QString GetTypeName(const QString& playerType, bool plural);
    /// Entries whose name for the event is not empty, in table order.
    QList<std::pair<QString, QString>> Candidates(const QString& eventType) const;

    std::optional<StringMap<Entry>> playerEventTypeNameMap;
};

/// One scoring event of a lineup: who did what, when, and the points it gave.
class ContestEventView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// "Name - Goal", or what the event says of itself when it names no player or play.
    static QString DescriptionOf(const IContestEventInfo& event, const QString& actionTemplate,
                                 PlayerEventTypeNamings* namings);
    /// The localised points text inside the colour of its sign.
    static QString PointsOf(float points, const QString& pointsTemplate, const QString& positive,
                            const QString& negative, const QString& zero);

    void Show(const Ptr<IContestEventInfo>& event);
    void Hide();

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(TextItem, pointsText);
    AUTHORED_REQUIRED(TextItem, descriptionText);
    AUTHORED_REQUIRED(TextItem, timeText);
    AUTHORED(QString, pointsTemplate, "Contests/NUMBER_OF_POINTS");
    AUTHORED(QString, positivePointsTemplate, "<#80993B>+{0}</color>");
    AUTHORED(QString, negativePointsTemplate, "<#872B2B>{0}</color>");
    AUTHORED(QString, zeroPointsTemplate, "<#3F3F3F>{0}</color>");
    AUTHORED(QString, timeFormat, "h:mm tt");
    AUTHORED(QString, playerActionDescriptionTemplate, "{0} - {1}");
    AUTHORED_REF(PlayerEventTypeNamings, playerEventTypeNamings);
};

/// The scoring events of a lineup, newest first, that keeps the rows the user reads in place as new events
/// arrive above them.
class ContestEventsAutoScrollView : public Lists::PooledScrollViewBase<ContestEventView> {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const OptionalList<IContestEventInfo>& events, bool scoringFinished);
    void Hide() override;

protected:
    void OnViewAdded(const Ref<ContestEventView>& view, int index) override { OnViewUpdated(view, index); }
    void OnViewRemoved(const Ref<ContestEventView>& view, int index) override;
    void OnViewUpdated(const Ref<ContestEventView>& view, int index) override;

private:
    AUTHORED_REF(TextItem, noEventsText);
    AUTHORED(QString, noEventsAvailableText, "Contests/NO_SCORING_EVENTS_AVAILABLE");
    AUTHORED(QString, noEventsHappenedText, "Contests/NO_SCORING_EVENTS_HAPPENED");

    std::optional<QList<Ptr<IContestEventInfo>>> data;
};

/// The scoring events over a recycling list, newest first, for lists of rows that differ in height.
class ContestEventsRecycleScrollView : public Lists::RecyclePooledScrollViewBase<ContestEventView> {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const OptionalList<IContestEventInfo>& events, bool scoringFinished);

protected:
    void OnViewAdded(const Ref<ContestEventView>& view, int index) override { OnViewUpdated(view, index); }
    void OnViewRemoved(const Ref<ContestEventView>& view, int index) override;
    void OnViewUpdated(const Ref<ContestEventView>& view, int index) override;
    bool CanAddCell(int index) override { return index < NumItems(); }

private:
    std::optional<QList<Ptr<IContestEventInfo>>> data;
};

/// A short list of scoring events without recycling, newest first, that keeps the rows being read in place.
class ContestEventsView : public Lists::PooledView<ContestEventView> {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const OptionalList<IContestEventInfo>& events, bool scoringFinished);

protected:
    void OnViewCreate(const Ref<ContestEventView>& /*view*/) override {}
    void OnViewHide(const Ref<ContestEventView>& view) override;

private:
    using PooledViewCore::Show;

    AUTHORED_REF(ScrollRect, scrollRect);
    AUTHORED(float, shiftToStopAutoScroll, 40);
};

/// One kind of player's plays and the points each earns, in two columns.
class ContestEventsScoresView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Show(const QString& playerTypeKey, const StringMap<float>& eventsScoring);
    void Hide();

private:
    AUTHORED_REF(SceneObject, noScoresMark);
    AUTHORED_REQUIRED(TextItem, eventsNameText);
    AUTHORED_REF(SceneObject, hideOnEmpty);
    AUTHORED_REQUIRED(TextItem, playsText);
    AUTHORED_REQUIRED(TextItem, scoresText);
    AUTHORED_REF(PlayerEventTypeNamings, playerEventTypeNamings);
};

/// A rubric as one block for each kind of player, in the server's order.
class ContestEventsScoringView : public Lists::LoadablePooledView<ContestEventsScoresView> {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const Ptr<IContestEventsScoringInfo>& data);

protected:
    void OnViewCreate(const Ref<ContestEventsScoresView>& /*view*/) override {}
    void OnViewHide(const Ref<ContestEventsScoresView>& view) override;

private:
    using LoadablePooledViewCore::Show;
};

} // namespace Vexlin::Contests
