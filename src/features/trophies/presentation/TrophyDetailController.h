#pragma once

#include "engine/objects/Component.h"
#include "features/trophies/data/TrophyService.h"
#include "features/trophies/presentation/TrophyItems.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/lists/PagedScroll.h"
#include "ui/scroll/SnapScrollCell.h"

namespace Vexlin {
class Button;
class LoadingScreenController;
class SnapScrollView;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Trophies {

/// What the trophy detail opens on: the trophies known, the one to show first, and whether to page in more
/// of a collector's earned trophies.
class TrophyDetailInitializationData : public ValueObject {
public:
    TrophyDetailInitializationData(QList<TrophyModelPtr> trophyModels, int index)
        : TrophyModels(std::move(trophyModels)), Index(index) {}

    QList<TrophyModelPtr> TrophyModels;
    int Index = 0;
    bool FetchData = false;
    /// Whose trophies to page; empty for the user's own.
    QString ProfileId;
    bool EnableSharing = true;
};

using TrophyDetailInitializationDataPtr = std::shared_ptr<TrophyDetailInitializationData>;

/// The words around the trophy in the middle: its name and when it was earned.
class TrophyDetailView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<> OnShare;

    void SetTrophyName(const QString& name);
    void ToggleEarnedAtDateText(bool shouldShow);
    void SetOwned(bool isOwned);
    void SetEarnedAtDate(DateTime date);
    void SetShareEnabled(bool enabled);

protected:
    void Awake() override;

private:
    // A detail layout may leave out the name, the date or the share button.
    AUTHORED_REF(TextItem, trophyName);
    AUTHORED_REF(TextItem, earnedAtDate);
    AUTHORED_LIST(SceneObject, ownedObjects);
    AUTHORED_REF(Button, shareButton);
};

/// Trophies in a carousel that wraps, with the name and the earned date of the one in the middle.
class TrophyDetailController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const Value& initializerData) override { InitializeAsync(initializerData); }

    const TrophyModelPtr& Selected() const { return model; }

protected:
    void OnDestroy() override;

private:
    using TrophyScroll =
        Lists::SimplePagedSnapScroll<TrophyService::TrophyInstanceRequest, TrophyModelPtr, SnapScrollCell>;

    Task<> InitializeAsync(Value initializerData);
    void SetCount(int count);
    void OnCellAdded(const Ref<SnapScrollCell>& cell, const TrophyModelPtr& trophy, int index);
    void OnCellRemoved(const Ref<SnapScrollCell>& cell, int index);
    void ScrollViewOnCellSelected(const Ref<SnapScrollCell>& cell, int index, int displayIndex);
    void HandleShareButtonClicked();

    AUTHORED_REQUIRED(SnapScrollView, scrollView);
    AUTHORED_REQUIRED(LoadingScreenController, overallLoadScreen);
    AUTHORED_REF(TrophyDetailView, detailView);
    AUTHORED_REF(SceneObject, shareToSocialBlockObject);

    std::unique_ptr<TrophyScroll> pagedTrophyScroll;
    std::shared_ptr<TrophyCreationData> initializationData;
    TrophyModelPtr model;
    TrophyDetailInitializationDataPtr data;
    QHash<SnapScrollCell*, Ref<TrophyController>> itemControllersInverted;
};

} // namespace Vexlin::Trophies
