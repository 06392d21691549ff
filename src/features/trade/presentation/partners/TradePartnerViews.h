#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"
#include "features/profile/business/ProfileModel.h"
#include "features/trade/business/TradeModel.h"

#include <QColor>
#include <QUrl>

namespace Vexlin {
class AutoScrollCell;
class AutoScrollView;
class Button;
class Image;
class SceneObject;
class SnapScrollCell;
class SnapScrollView;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Profile {
class ProfileHeaderView;
} // namespace Vexlin::Profile

namespace Vexlin::Trade {

/// A collector to trade with, in a row: their header, a mark when the user follows them, and the copies they
/// hold of the card asked about. A tap on the row runs the callback it was given.
class TradePartnerItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Shows `partner`; the copies show only above 0. A tap runs `callback` until the row is given another.
    void Init(const Profile::ProfileModelPtr& partner, int partnerCollectibleAmount,
              OwnedCallback<> callback);
    /// Forgets the callback; a tap then does nothing.
    void Unsubscribe();

protected:
    void Awake() override;

private:
    void OnClicked();

    AUTHORED_REQUIRED(Profile::ProfileHeaderView, profile);
    AUTHORED_REQUIRED(Button, button);
    AUTHORED_REF(SceneObject, tradeCountView);
    AUTHORED_REF(TextItem, tradeCollectibleAmountText);
    AUTHORED_REF(SceneObject, friendIcon);
    AUTHORED(QString, collectibleAmountFormat, "x{0}");

    OwnedCallback<> onClicked;
};

/// The collector whose card lists are shown, in the look of a partner row.
class TradePartnerProfileInfo : public TradePartnerItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using TradePartnerItem::TradePartnerItem;
};

/// A row of one listing: a button that the screen binds.
class TradeListingView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// The button's click.
    Event<>& OnButtonClick();

private:
    AUTHORED_REQUIRED(Button, selectButton);
};

/// The listings of a card in a carousel above the collectors who hold it in a list, or a note that there is
/// neither; a toggle narrows the collectors to those the user follows. The screen fills the cells, which
/// this view hands on.
class PartnerListingView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// A collector's row was made, or let go.
    Event<Ref<AutoScrollCell>, int> OnAutoCellAdded;
    Event<Ref<AutoScrollCell>, int> OnAutoCellRemoved;
    /// A listing's cell was made.
    Event<Ref<SnapScrollCell>, int> OnSnapCellAdded;
    /// The following toggle was flipped: true while only followed collectors are asked for.
    Event<bool> FollowingFilterButtonClicked;

    /// Shows the listings, `count` collectors, or the note when there is neither.
    void InitializeScrollViews(const QList<TradeModelPtr>& tradeListings, int count);
    bool IsFollowingFilterActive() const { return isFollowingToggleEnabled; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RelayAutoCellAdded(const Ref<AutoScrollCell>& cell, int index);
    void RelayAutoCellRemoved(const Ref<AutoScrollCell>& cell, int index);
    void RelaySnapCellAdded(const Ref<SnapScrollCell>& cell, int index);
    void OnFollowingToggle();
    void ShowToggle();

    AUTHORED_REQUIRED(SceneObject, listingRoot);
    AUTHORED_REQUIRED(SnapScrollView, listingScrollView);
    AUTHORED_REQUIRED(SceneObject, partnerRoot);
    AUTHORED_REQUIRED(AutoScrollView, partnerScrollView);
    AUTHORED_REQUIRED(SceneObject, noTradesRoot);
    AUTHORED_REQUIRED(Button, followingToggleButton);
    /// The toggle's picture, which takes the sprite and the colour of its state.
    AUTHORED_REF(Image, followingToggleImage);
    AUTHORED(QUrl, followingToggleButtonInactive);
    AUTHORED(QUrl, followingToggleButtonActive);
    AUTHORED(QColor, followingToggleButtonInactiveColor, QColor(255, 255, 255));
    AUTHORED(QColor, followingToggleButtonActiveColor, QColor(255, 255, 255));

    bool isFollowingToggleEnabled = false;
};

} // namespace Vexlin::Trade
