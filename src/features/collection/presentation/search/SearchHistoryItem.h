#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "features/collection/data/SearchHistory.h"

#include <functional>

namespace Vexlin {
class Button;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Search {

/// One remembered search in the history panel: its term, which runs it again, and buttons to pin or unpin
/// it and to forget it.
class SearchHistoryItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(const SearchData& data, OwnedCallback<> onSelectCb, OwnedCallback<> onPinCb,
              OwnedCallback<> onRemoveCb);
    void SetPinnedStatus(bool isPinned);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void Call(const OwnedCallback<>& callback);

    AUTHORED_REQUIRED(TextItem, termText);
    AUTHORED_REQUIRED(Button, selectButton);
    AUTHORED_REQUIRED(Button, pinButton);
    AUTHORED_REQUIRED(Button, removeButton);
    AUTHORED_LIST(SceneObject, pinnedObjects);
    AUTHORED_LIST(SceneObject, unpinnedObjects);

    OwnedCallback<> onSelect;
    OwnedCallback<> onPin;
    OwnedCallback<> onRemove;
};

} // namespace Vexlin::Search
