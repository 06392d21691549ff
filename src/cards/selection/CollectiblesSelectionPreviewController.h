#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "cards/grids/CollectibleGridTypes.h"
#include "cards/views/CollectibleCreationData.h"
#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"

#include <map>
#include <optional>

namespace Vexlin::Collectibles {

class PagedRemovableCollectiblesController;

/// What selection screens ask of the list of cards picked so far.
class ICollectiblesSelectionPreviewController {
public:
    virtual ~ICollectiblesSelectionPreviewController() = default;

    virtual Event<CollectibleModelPtr, int>& CollectibleClickedEvent() = 0;
    virtual Event<CollectibleModelPtr, int>& RemoveCollectibleSelectedEvent() = 0;
    virtual Event<>& RefreshSelectedEvent() = 0;
    virtual void Show(const std::optional<QList<CollectibleModelPtr>>& models, const QString& cacheTag,
                      const QList<ViewMode>& previewModes,
                      const CollectibleCreationDataPtr& creationData) = 0;
    virtual bool RemoveCollectible(int index, const CollectibleModelPtr& collectibleModel) = 0;
    virtual bool AddCollectibles(const std::map<int, CollectibleModelPtr>& collectibleModels) = 0;
    virtual void ReloadAndScrollToTop() = 0;
    virtual void Hide() = 0;
};

/// The cards picked so far in a selection screen: each can be opened or taken out again, and the list can be
/// drawn as rows, a grid or icons. The chosen look is remembered across runs.
class CollectiblesSelectionPreviewController : public Component,
                                               public ICollectiblesSelectionPreviewController {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<CollectibleModelPtr, int> CollectibleClicked;
    Event<CollectibleModelPtr, int> RemoveCollectibleSelected;
    Event<> RefreshSelected;

    Event<CollectibleModelPtr, int>& CollectibleClickedEvent() override { return CollectibleClicked; }
    Event<CollectibleModelPtr, int>& RemoveCollectibleSelectedEvent() override {
        return RemoveCollectibleSelected;
    }
    Event<>& RefreshSelectedEvent() override { return RefreshSelected; }

    void Show(const std::optional<QList<CollectibleModelPtr>>& models, const QString& cacheTag,
              const QList<ViewMode>& previewModes, const CollectibleCreationDataPtr& creationData) override;
    bool RemoveCollectible(int index, const CollectibleModelPtr& collectibleModel) override;
    /// The list's answer; the kept cards take the new ones too, so that a change of look keeps them.
    bool AddCollectibles(const std::map<int, CollectibleModelPtr>& collectibleModels) override;
    void ReloadAndScrollToTop() override;
    void Hide() override;

    const std::optional<QList<CollectibleModelPtr>>& KeptModels() const { return collectibleModels; }
    std::optional<ViewMode> CurrentViewMode() const { return viewMode; }

protected:
    void Awake() override;

private:
    void LoadViewMode();
    void ShowKept();
    void OnCollectibleClicked(CollectibleModelPtr model, int index);
    void OnRemoveCollectibleSelected(CollectibleModelPtr model, int index);
    void OnRefreshSelected() { RefreshSelected.RaiseGuarded(); }
    void OnSwitchViewModeSelected(ViewMode mode);

    AUTHORED_REQUIRED(PagedRemovableCollectiblesController, previewCollectiblesController);

    std::optional<QList<CollectibleModelPtr>> collectibleModels;
    QString cacheTag;
    QList<ViewMode> previewModes;
    CollectibleCreationDataPtr collectibleCreationData;
    std::optional<ViewMode> viewMode;
};

} // namespace Vexlin::Collectibles
