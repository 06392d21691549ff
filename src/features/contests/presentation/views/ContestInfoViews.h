#pragma once

#include "engine/controls/Sprite.h"
#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "features/contests/data/ContestInterfaces.h"
#include "ui/fields/ToggleFields.h"

#include <QColor>
#include <QHash>
#include <QUrl>

namespace Vexlin {
class Button;
class GridLayoutGroup;
class Image;
class ImageView;
class TextItem;
class TimeoutView;
} // namespace Vexlin

namespace Vexlin::Redemption {
class RedeemableItemPanel;
}

namespace Vexlin::Contests {

/// The term that names one contest state, as a screen authors it.
class ContestStateNaming : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;
    ContestState Type() const { return static_cast<ContestState>(type); }
    QString Name() const { return name; }

    AUTHORED(int, type, 0);
    AUTHORED(QString, name);
};

/// The objects a screen shows while a contest is in one state.
class ContestStateToggles : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;
    ContestState State() const { return static_cast<ContestState>(state); }

    AUTHORED(int, state, 0);
    AUTHORED_REF(Fields::ObjectTogglePropertyField, toggle);
};

/// The icons of one way of swapping cards, while the contest runs and once it is over.
class ContestSwappingTypeIcons : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;
    ContestCardsSwappingType Type() const { return static_cast<ContestCardsSwappingType>(type); }

    AUTHORED(int, type, static_cast<int>(ContestCardsSwappingType::LIMITED));
    AUTHORED(QUrl, inProgressIconSprite);
    AUTHORED(QUrl, completedIconSprite);
};

/// A reward bundle as a row of items, or a mark when there is none to show.
class ContestPrizeInfoView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;
    /// None, or an empty bundle, shows the mark; so does every reward when the view has no panel.
    virtual void Show(RedeemablePtr reward);
    void Hide();

protected:
    void Clear();

    AUTHORED_EXPECTED(Redemption::RedeemableItemPanel, panel);
    AUTHORED_EXPECTED(SceneObject, invalidPrizeMark);

    RedeemablePtr data;
};

/// A prize's reward in a grid that fits the view: as many rows as its height takes, or as many columns as its
/// width takes with the rest shared out as left padding.
class ContestRewardView : public ContestPrizeInfoView {
    Q_OBJECT
    QML_ELEMENT

public:
    using ContestPrizeInfoView::ContestPrizeInfoView;

    struct GridFit {
        int constraintCount = 0;
        float leftPadding = 0;
    };
    /// What the grid becomes in an area of this size, as fixed rows or fixed columns; none for a flexible
    /// grid.
    static std::optional<GridFit> FitGrid(const GridLayoutGroup& grid, float areaWidth, float areaHeight,
                                          float originalLeftPadding);

    void Show(RedeemablePtr reward) override;

protected:
    void Awake() override;

private:
    void FitGrid();

    AUTHORED_REF(GridLayoutGroup, grid);

    float originalGridLeftPadding = 0;
};

/// The icon of a contest's way of swapping cards, in its running or its finished look.
class ContestIconView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;
    void Show(ContestCardsSwappingType cardsSwappingType, bool completed);
    void Hide();

    /// The sprite for an entry: the finished one only where both are set and the contest is over.
    static QUrl IconFor(const QUrl& inProgress, const QUrl& completed, bool contestCompleted);

protected:
    void Awake() override;

private:
    void RefreshIcon();

    AUTHORED_REF(Image, swappingTypeIconImage);
    AUTHORED_LIST(ContestSwappingTypeIcons, swappingTypeIcons);

    QHash<int, Ref<ContestSwappingTypeIcons>> swappingTypeIconsMap;
    Sprite defaultswappingTypeIconSprite;
    ContestCardsSwappingType cardsSwappingType = ContestCardsSwappingType::UNLIMITED;
    bool completed = false;
};

/// A contest's title with its icon, dimmed once the contest is over.
class ContestTitleView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;
    void Show(const Ptr<IContestInfo>& data, bool completed);
    void Hide();

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(ContestIconView, contestIconView);
    AUTHORED_REQUIRED(TextItem, titleText);
    /// Holds "{0}".
    AUTHORED(QString, completedTitleTemplate, "<#FFFFFF>{0}</color>");
    AUTHORED(QColor, completedColorTint, QColor::fromRgbF(0.35F, 0.35F, 0.35F, 1));
    AUTHORED(QColor, defaultTitleImageColor, QColor(Qt::white));
    AUTHORED_REF(Image, titleImage);
    AUTHORED_LIST(SceneObject, objectsToShowOnCompleted);
    AUTHORED_LIST(SceneObject, objectsToHideOnCompleted);

    void SetTitleImageColor(const QColor& color);
};

/// The information block of one contest: title, prize, countdown to its start, players, short description,
/// swaps left, state and the milestones tag.
class ContestInfoView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Live through the ranking; finished, claimable and cancelled ones are over.
    static bool IsCompletedState(ContestState state) { return static_cast<int>(state) > 6; }
    /// The swaps left: none for a quick play, what the limit leaves (never below 0), or none for unlimited.
    static std::optional<int> SwapsLeft(const IContestInfo& contest);
    /// The swaps line: the template with the value, or the bare value when the template has no "{0}".
    static QString SwapsLine(const QString& localisedTemplate, const QString& value);

    /// None shows placeholders.
    void Show(const Ptr<IMilestoneContestInfo>& data, bool completed);
    void Hide();
    void ShowNoSwapsLimitImage(bool show);

protected:
    void Awake() override;

private:
    void HideTimeout();
    QString StateName(ContestState state) const;

    AUTHORED_REQUIRED(ContestTitleView, contestTitleView);
    AUTHORED_REQUIRED(ImageView, prizeImageView);
    AUTHORED_REQUIRED(ContestPrizeInfoView, prizeInfoView);
    AUTHORED_REF(TimeoutView, timeoutView);
    AUTHORED(bool, hideTimerOnTimeEnd, false);
    AUTHORED_REF(TextItem, playerCountText);
    AUTHORED_REF(TextItem, shortDescriptionText);
    AUTHORED_REQUIRED(TextItem, swapCountText);
    AUTHORED_REF(SceneObject, noSwapsLimitObject);
    AUTHORED(QString, swapCountTextTemplate, "Contests/SWAPS_AVAILABLE");
    AUTHORED(QString, noSwapLimitText, "Contests/UNLIMITED");
    AUTHORED(QString, quickPlaySwapCountText, "Contests/NONE_LIMIT");
    AUTHORED(QString, timedOutTemplate, "Contests/IN_PROGRESS");
    AUTHORED(QString, finalTimedOutTemplate, "Common/STATUS_COMPLETED");
    AUTHORED(QString, liveContestStateTemplate, "{0}: <#80993B>{1}</color>");
    AUTHORED(QString, completedContestStateTemplate, "{0}: <#595959>{1}</color>");
    AUTHORED(QString, contestStateTerm, "Common/STATUS");
    AUTHORED_REF(TextItem, contestStateText);
    AUTHORED_REF(SceneObject, milestonesTagRoot);
    AUTHORED_LIST(ContestStateNaming, contestStatesNames);
    AUTHORED_LIST(ContestStateToggles, contestStateToggles);

    QHash<int, QString> contestStateNameMap;
};

/// The base of a tappable contest cell of a list.
class ContestViewBase : public Component {
    Q_OBJECT

public:
    using Component::Component;

    /// Raised by the cell's button with the contest it shows.
    Event<Ptr<IContestInfo>> SeeDetailsSelected;

    virtual void Show(const Ptr<IMilestoneContestInfo>& data);
    virtual void Hide();
    Ptr<IContestInfo> Data() const { return data; }

protected:
    void Awake() override;

    AUTHORED_REQUIRED(ContestInfoView, contestInfoView);
    AUTHORED_REQUIRED(Button, seeDetailsButton);

    Ptr<IContestInfo> data;
};

} // namespace Vexlin::Contests
