#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "features/sets/data/SetModel.h"

namespace Vexlin {
class Button;
class ComplexMeter;
class TextItem;
} // namespace Vexlin

namespace Vexlin::SetCollection {
class SetView;
} // namespace Vexlin::SetCollection

namespace Vexlin::Sets {

/// The chrome of the set detail screen: the set header, the completion meter, the list title and the back
/// button of the current level.
class SetDetailView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetSet(const SetModelPtr& set);
    void SetActive(bool visible);
    void SetDescriptionVisible(bool visible);
    void SetListTitle(const QString& titleText);
    void SetCompletionMeterVisibility(bool visible);
    void SetCompletionMeterLoading(bool isLoading);
    void SetCompletionMeter(int currentCount, int totalCount);
    /// Replaces what the back button does; the earlier action is dropped.
    void SetBackButton(bool visible, OwnedCallback<> onBackCb, const QString& backText);
    void OnBack();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    AUTHORED_REQUIRED(SetCollection::SetView, setView);
    AUTHORED_REQUIRED(ComplexMeter, completionMeter);
    AUTHORED_REQUIRED(SceneObject, completionMeterRoot);
    AUTHORED_REQUIRED(TextItem, listTitle);
    AUTHORED_REF(SceneObject, listTitleRoot);
    AUTHORED_REQUIRED(Button, backButton);
    AUTHORED_REF(TextItem, backButtonText);

    OwnedCallback<> onBack;
};

} // namespace Vexlin::Sets
