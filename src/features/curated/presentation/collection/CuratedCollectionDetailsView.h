#pragma once

#include "features/curated/presentation/FeaturedSetViewBase.h"

#include <QUrl>

namespace Vexlin {
class ComplexMeter;
class MenuPopup;
} // namespace Vexlin

namespace Vexlin::Curated {

/// The icon and the term of one entry of the header's menu.
class CuratedCollectionButtonInfo : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonInfo)
    Q_PROPERTY(QUrl icon MEMBER icon)
    Q_PROPERTY(QString text MEMBER text)

public:
    QUrl icon;
    QString text;
};

/// The header of the collection screen: the name, change time, featured card, likes and owned/total meter,
/// the editing controls, and a menu to edit, copy and delete. Which of them the own and others' collections
/// have is the layout's choice; this view only shows what it is given and reports taps.
class CuratedCollectionDetailsView : public FeaturedSetViewBase<ICollectionDetailedInfo> {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<CollectionDetailedInfoPtr> AddCollectibleSelected;
    Event<CollectionDetailedInfoPtr> RenameSelected;
    /// With true to apply the changes, false to discard them.
    Event<CollectionDetailedInfoPtr, bool> CompleteEditingSelected;
    Event<CollectionDetailedInfoPtr, bool> LikeClicked;
    Event<CollectionDetailedInfoPtr> LikeCounterClicked;
    Event<CollectionDetailedInfoPtr> EditSelected;
    Event<CollectionDetailedInfoPtr> DuplicateSelected;
    Event<CollectionDetailedInfoPtr> DeleteSelected;

    void Show(const CollectionDetailedInfoPtr& shown, bool changes, const QString& tag);
    void SetEditing(bool editing);
    void ShowLoading(const QString& profileId);
    void ShowRefreshing();
    void Hide() override;

    bool IsEditing() const { return isEditing; }

    /// Ask to edit, or to delete, the shown collection; outside editing only. For controls of the layout.
    Q_INVOKABLE void OnEditSelected();
    Q_INVOKABLE void OnDeleteSelected();

protected:
    void Awake() override;
    void OnDestroy() override;
    void UpdateView(const CollectionDetailedInfoPtr& shown) override;
    bool IsLikeButtonInteractable() const override { return !isEditing; }
    QString CacheTag() const override { return cacheTag; }
    void OnLikeButtonClicked(const Ref<Profile::LikeButton>& button, bool isLiked) override;
    void OnLikeButtonCounterClicked(const Ref<Profile::LikeButton>& button) override;

private:
    void SetLoadingIndicatorVisible(bool visible);
    void OnMenuEntry(int index);
    void HideOverlay();
    void ShowMenu();
    void CloseMenu();
    bool HasCards() const;

    AUTHORED_REQUIRED(Button, changeFeaturedCollectibleButton);
    AUTHORED_REQUIRED(Button, renameButton);
    AUTHORED_REQUIRED(SceneObject, content);
    AUTHORED_REQUIRED(ComplexMeter, progressMeter);
    AUTHORED_EXPECTED_LIST(Button, addCollectibleButtons);
    AUTHORED_REQUIRED(Button, applyButton);
    AUTHORED_REQUIRED(Button, discardButton);
    AUTHORED_REQUIRED(Button, showMenuButton);
    AUTHORED_REQUIRED(Button, duplicateButton);
    AUTHORED_LIST(SceneObject, objectsToShowIfEmpty);
    AUTHORED_LIST(SceneObject, objectsToShowIfHasCollectibles);
    AUTHORED_LIST(SceneObject, objectsToShowOnEditing);
    AUTHORED_LIST(SceneObject, objectsToHideOnEditing);
    AUTHORED_REQUIRED(CuratedCollectionButtonInfo, editButtonInfo);
    AUTHORED_REQUIRED(CuratedCollectionButtonInfo, duplicateButtonInfo);
    AUTHORED_REQUIRED(CuratedCollectionButtonInfo, deleteButtonInfo);

    Ref<SceneObject> loadingScreen;
    /// A collection has been shown since the last hide.
    bool collectionShown = false;
    bool isEditing = false;
    bool hasChanges = false;
    bool editingSet = false;
    QString cacheTag;
    Ref<MenuPopup> menuPopup;
};

} // namespace Vexlin::Curated
