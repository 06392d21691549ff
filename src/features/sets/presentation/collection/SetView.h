#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "features/sets/data/SetModel.h"
#include "ui/lists/PagedScroll.h"

namespace Vexlin {
class Button;
class RawImage;
class TextItem;
class TextureFetchAsync;
} // namespace Vexlin

namespace Vexlin::SetCollection {

/// One set as a tile: name, cover, date, description, whether it is out yet, and its award and upgrade
/// marks. Also the header of the set detail screen.
class SetView : public Component, public Lists::IPagedCellController<Sets::SetModelPtr> {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const Sets::SetModelPtr& data) override;
    void SetDescriptionVisible(bool visible);
    void InitCallback(OwnedCallback<> action) { onSelect = std::move(action); }
    /// Gives the cover back.
    void Cleanup();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClicked();

    AUTHORED_REQUIRED(TextItem, title);
    AUTHORED_REF(TextItem, date);
    AUTHORED_REF(TextItem, description);
    AUTHORED_REF(RawImage, image);
    AUTHORED_REQUIRED(TextureFetchAsync, textureFetch);
    AUTHORED_LIST(SceneObject, unreleasedObjects);
    AUTHORED_REF(Button, button);
    AUTHORED_REF(SceneObject, claimableAwardIcon);
    AUTHORED_REF(SceneObject, upgradeableMark);

    OwnedCallback<> onSelect;
};

} // namespace Vexlin::SetCollection
