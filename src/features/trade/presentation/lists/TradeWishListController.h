#pragma once

#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"
#include "features/profile/presentation/ProfilePorts.h"
#include "features/trade/presentation/TradePorts.h"
#include "ui/layout/data/IInitializer.h"

#include <QHash>

namespace Vexlin {
class Button;
class Enhanceable;
class EnhanceablePanel;
class EnhanceableSwitch;
class LoadingScreenController;
class Searchbar;
class TextItem;
class TransitionEnhanceable;
} // namespace Vexlin

namespace Vexlin::Collectibles {
class CollectibleController;
} // namespace Vexlin::Collectibles

namespace Vexlin::Collection {
class CollectionController;
} // namespace Vexlin::Collection

namespace Vexlin::DisplayableItems {
class DisplayableItemSelectionLayer;
} // namespace Vexlin::DisplayableItems

namespace Vexlin::Trade {

using Profile::ListSectionType;

/// Whose card lists to show, and the one list to show alone; none shows both.
class TradeWishListInitializerData : public ValueObject {
public:
    TradeWishListInitializerData(QString profileId, std::optional<ListSectionType> type)
        : ProfileId(std::move(profileId)), Type(type) {}

    QString ProfileId;
    std::optional<ListSectionType> Type;
};

/// The header of one card list: its title and, on the user's own lists, edit, save, cancel and share.
class ModeCollectionView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<> OnEdit;
    Event<> OnSave;
    Event<> OnCancel;
    Event<> OnShare;

    void Init(ListSectionType modeType, bool isLocalUser);
    void SetEditMode(bool inEditMode);
    void SetCanSave(bool canSave);

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(TextItem, title);
    AUTHORED_REQUIRED(Button, editButton);
    AUTHORED_REF(Button, shareButton);
    AUTHORED_REQUIRED(Button, saveButton);
    AUTHORED_REQUIRED(Button, cancelButton);
    AUTHORED_LIST(SceneObject, showInEditMode);
    AUTHORED_LIST(SceneObject, hideInEditMode);
};

/// One of a collector's two card lists as a grid. On the user's own list a tap puts a card on or takes it
/// off at once; in edit mode the taps are collected and saved together. Other collectors' lists are only
/// looked at.
class ModeCollectionController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int IS_LOCAL_SWITCH = 0;
    static constexpr int IS_REMOTE_SWITCH = 1;

    using Component::Component;

    ListSectionType ModeType() const { return ListSectionType(modeType); }
    void Show(const QString& profile, bool maximized, bool initialization);
    void Hide();
    void SetInEditMode(bool isEditMode);
    void RefreshCollection(bool retainPosition);
    Task<> SaveData();
    Task<> SaveAndRefresh(bool retainPosition);
    bool InEditMode() const { return inEditMode; }
    bool HasChanges() const { return !changeCounts.isEmpty(); }

protected:
    void Awake() override;

private:
    void OnEdit();
    void OnShare();
    void OnPostCreated(const TradePorts::SharedListPost& post);
    void OnCollectibleCreated(const Ref<Collectibles::CollectibleController>& card);
    void OnCollectibleDestroyed(const Ref<Collectibles::CollectibleController>& card);
    void OnSelectionChanged(const Ref<DisplayableItems::DisplayableItemSelectionLayer>& selection,
                            const QString& cardId, int changed);
    void RefreshHeader();
    bool IsWishList() const { return ModeType() == ListSectionType::Wishlist; }

    AUTHORED(int, modeType, 0);
    AUTHORED_REQUIRED(ModeCollectionView, view);
    AUTHORED_REQUIRED(EnhanceablePanel, enhanceablePanel);
    AUTHORED_REQUIRED(Enhanceable, editEnhanceable);
    AUTHORED_REQUIRED(EnhanceableSwitch, enhanceableSwitch);
    AUTHORED_REQUIRED(Searchbar, searchbar);
    AUTHORED_REQUIRED(Collection::CollectionController, collectionController);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);
    AUTHORED_REQUIRED(Button, expandButton);
    AUTHORED_REQUIRED(TransitionEnhanceable, transitionEnhanceable);

    QString profileId;
    bool isLocalUser = false;
    bool inEditMode = false;
    bool showMaximized = false;
    /// Card id to whether it goes on the list (true) or off it.
    QHash<QString, bool> changeCounts;
};

/// A collector's wish list and trade list: the user's own, or another collector's with one of them shown.
class TradeWishListController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const Value& initializerData) override;
    void Show();

protected:
    void OnEnable() override;

private:
    AUTHORED_LIST(ModeCollectionController, lists);

    std::shared_ptr<const TradeWishListInitializerData> data;
    bool shown = false;
};

} // namespace Vexlin::Trade
