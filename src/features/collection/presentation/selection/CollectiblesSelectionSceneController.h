#pragma once

#include "engine/events/OwnedCallback.h"
#include "features/collection/presentation/selection/CollectiblesSelectionData.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/layout/screens/ScreenControllerBase.h"

namespace Vexlin::Collection {

class CollectiblesSelectionController;

/// What the card picker screen is opened with: the picking and what to do at its end.
struct CollectiblesSelectionSceneData : CollectiblesSelectionData {
    /// Told the selection, the response code and its message.
    OwnedCallback<const std::optional<CollectibleSelection>&, GeneralResponseCode, const QString&> OnComplete;
    /// Leave the screen once the picking has ended.
    bool NavigateBack = true;
    /// Pick in the screen's second layout, where it has one.
    bool UseImprovedView = false;
};

using CollectiblesSelectionSceneDataPtr = std::shared_ptr<CollectiblesSelectionSceneData>;

/// The full-screen card picker: opened with a `CollectiblesSelectionSceneDataPtr`, it runs one picking,
/// reports it and goes back. It offers a second layout, switched on by the opener.
class CollectiblesSelectionSceneController : public ScreenControllerBase, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const Value& initializerData) override;
    void TransitionOut() override {}

    /// Switches between the regular and the second layout.
    void SetViewIsImproved(bool improved);

protected:
    void Awake() override;
    void ShowDataLoading() override {}

private:
    Task<> Pick(CollectiblesSelectionSceneDataPtr data);

    AUTHORED_EXPECTED(CollectiblesSelectionController, collectiblesSelectionController);
    AUTHORED_REF(CollectiblesSelectionController, improvedCollectiblesSelectionController);
    AUTHORED_LIST(SceneObject, objectsToShowOnImprovedView);
    AUTHORED_LIST(SceneObject, objectsToHideOnImprovedView);
};

} // namespace Vexlin::Collection
