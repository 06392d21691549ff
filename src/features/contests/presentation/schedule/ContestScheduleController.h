#pragma once

#include "features/contests/presentation/ContestsControllerBase.h"
#include "ui/fields/ToggleFields.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/lists/PooledScrollViewBase.h"
#include "ui/scroll/ScrollViewController.h"

namespace Vexlin {
class ImageView;
class SceneObject;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Contests {

/// How a game's start is written: the day relative to today, then the local time with the zone's name.
struct GameTimeFormat {
    QString timeFormat = "h:mm tt";
    QString timeZoneTemplate = "{0} ({1})";
    QString dateTimeTemplate = "{0}\n<#808080>{1}</color>";
    QString daysFormat = "dddd";
    QString monthsFormat = "MMMM";
    QString timeDateTemplate = "{0} {1}";
    bool daysToOrdinal = true;

    /// "1st", "2nd", "11th"; numbers below 1 plainly.
    static QString Ordinal(int number);
    /// The day text of a local date against the device's local today: "Today", a weekday or a date.
    QString DayText(DateTime localTime, DateTime localNow, bool plainDay) const;
    /// The local time, with the zone's name when the template asks for it.
    QString TimeText(DateTime localTime, const QString& zoneName) const;
    /// The whole start text of a game that starts at `utc`, against the device clock.
    QString StartText(DateTime utc, bool plainDay = true) const;
};

/// One team of a game: its name and its logo, drawn from its affiliation when the game gives no picture.
class ContestTeamView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class LogoType { NORMAL_OVER_DARK, SMALL_OVER_DARK, NORMAL_OVER_LIGHT, SMALL_OVER_LIGHT };

    using Component::Component;

    /// The team picture of an affiliation's image tag in a style; none without a tag.
    static QString LogoUrl(const QString& imageTag, LogoType type);

    void Show(const QString& name, const QString& logo, const QString& teamKey);
    void Hide();

private:
    AUTHORED_REF(TextItem, nameText);
    AUTHORED_REF(ImageView, logoImageView);
    AUTHORED(int, logoType, static_cast<int>(LogoType::SMALL_OVER_DARK));
};

/// One game of a contest's schedule: the two teams and the switches of its state. The variants add what they
/// say of the score and the time.
class ContestGameView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Show(const Ptr<IContestGameInfo>& game, const QString& startTime);
    void SetPreferedSize(QSizeF size);
    void Hide();

protected:
    void Awake() override;
    virtual void UpdateView(const Ptr<IContestGameInfo>& game, const QString& startTime);
    GameTimeFormat TimeFormat() const;

    AUTHORED(QString, timeFormat, "h:mm tt");
    AUTHORED(QString, timeZoneTemplate, "{0} ({1})");
    AUTHORED(QString, dateTimeTemplate, "{0}\\n<#808080>{1}</color>");
    AUTHORED(QString, daysFormat, "dddd");
    AUTHORED(QString, defaultMonthsFormat, "MMMM");
    AUTHORED(QString, defaultTimeDateTemplate, "{0} {1}");
    AUTHORED(bool, defaultDaysToOrdinal, true);

private:
    AUTHORED_REQUIRED(ContestTeamView, homeTeamView);
    AUTHORED_REQUIRED(ContestTeamView, visitingTeamView);
    AUTHORED_REF(Fields::ObjectTogglePropertyField, pendingGameInfoToggle);
    AUTHORED_REF(Fields::ObjectTogglePropertyField, liveGameInfoToggle);
    AUTHORED_REF(Fields::ObjectTogglePropertyField, finalGameInfoToggle);
    AUTHORED_REF(Fields::ObjectTogglePropertyField, cancelledGameInfoToggle);
};

/// A schedule row: each side's score and, under them, the start or how the game ended.
class ContestGameDetailedInfoView : public ContestGameView {
    Q_OBJECT
    QML_ELEMENT

public:
    using ContestGameView::ContestGameView;

protected:
    void UpdateView(const Ptr<IContestGameInfo>& game, const QString& startTime) override;

private:
    AUTHORED_REQUIRED(TextItem, homeTeamScoreText);
    AUTHORED_REQUIRED(TextItem, visitingTeamScoreText);
    AUTHORED_REQUIRED(TextItem, timeText);
    AUTHORED(QString, finishedScoreText, "Contests/FINAL");
    AUTHORED(QString, cancelledText, "Common/STATUS_CANCELLED");
};

/// A compact game: one line for the score, or "vs." before the kick-off.
class ContestGameInfoView : public ContestGameView {
    Q_OBJECT
    QML_ELEMENT

public:
    using ContestGameView::ContestGameView;

    /// The score line of a game, the visiting side first.
    static QString ScoreText(const IContestGameInfo* game, const QString& pending, const QString& cancelled,
                             const QString& liveTemplate, const QString& finishedTemplate);

protected:
    void UpdateView(const Ptr<IContestGameInfo>& game, const QString& startTime) override;

    AUTHORED_REQUIRED(TextItem, scoreText);
    AUTHORED(QString, pendingScoreText, "Contests/VERSUS");
    AUTHORED(QString, cancelledText, "Common/STATUS_CANCELLED");
    AUTHORED(QString, liveScoreTemplate, "{0} - {1}");
    AUTHORED(QString, finishedScoreTemplate, "Contests/FINAL_SCORE");
};

/// The compact game with its start beside it and the score only in the states that have one.
class ContestGameInfoFullView : public ContestGameInfoView {
    Q_OBJECT
    QML_ELEMENT

public:
    using ContestGameInfoView::ContestGameInfoView;

protected:
    void UpdateView(const Ptr<IContestGameInfo>& game, const QString& startTime) override;

private:
    AUTHORED_REF(TextItem, gameTimeText);
    /// `ContestGameState` values.
    AUTHORED(QVariantList, scoreVisibleStates, QVariantList({2, 3}));
};

/// The games of a schedule, one row each in the server's order.
class ContestScheduleView : public Lists::PooledScrollViewBase<ContestGameView> {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const OptionalList<IContestGameInfo>& games);

protected:
    void OnViewAdded(const Ref<ContestGameView>& view, int index) override { OnViewUpdated(view, index); }
    void OnViewRemoved(const Ref<ContestGameView>& view, int index) override;
    void OnViewUpdated(const Ref<ContestGameView>& view, int index) override;

private:
    QList<Ptr<IContestGameInfo>> data;
};

/// A strip of a contest's games that snaps to one, with that game's start above it.
class ContestGamesView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// The start text of the game at an index: "---" for a missing game, empty outside the games.
    QString StartTextAt(int index) const;

    void Show(const OptionalList<IContestGameInfo>& games);
    void Hide();

protected:
    void Awake() override;

private:
    void OnCellAdded(const Ref<ScrollCell>& cell, int index);
    void OnCellRemoved(const Ref<ScrollCell>& cell, int index);
    void OnSnapScrolled(float position, int index, SnapScrollView::TransitionType transition);
    void SizeRows();
    void WriteTime(int index);

    AUTHORED_REQUIRED(ScrollViewController, scrollViewController);
    AUTHORED_REF(SceneObject, noItemsMark);
    AUTHORED_REF(SceneObject, viewContainer);
    AUTHORED_REF(TextItem, timeText);
    AUTHORED_LIST(SceneObject, hideOnNoItems);
    /// The strip's inner margins, which a snapped row leaves free.
    AUTHORED(qreal, horizontalPadding, 0);
    AUTHORED(qreal, verticalPadding, 0);
    AUTHORED(QString, dateTimeTemplate, "{0} - {1}");
    AUTHORED(QString, timeFormat, "h:mm tt");
    AUTHORED(QString, daysFormat, "dddd");
    AUTHORED(QString, defaultMonthsFormat, "MMMM");
    AUTHORED(bool, defaultDaysToOrdinal, true);
    AUTHORED(QString, timeZoneTemplate, "{0} ({1})");
    AUTHORED(QString, defaultTimeDateTemplate, "{0} {1}");

    QList<Ptr<IContestGameInfo>> data;
    std::optional<int> scrollPosition;
};

/// The schedule screen: a contest's games, by the contest's id or from a record its opener holds.
class ContestScheduleController : public ContestsControllerBase, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using ScreenType = LayoutDefinitions::ContestContestScheduleScreenType;

    void Initialize(const Value& initializerData) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    Task<bool> UpdateDataAsync(CancellationToken token) override;
    void ShowDataLoading() override;

private:
    AUTHORED_REQUIRED(ContestScheduleView, scheduleView);

    std::optional<ScreenType> screenType;
    QString contestId;
    Ptr<IContestDetailedInfo> contest;
};

} // namespace Vexlin::Contests
