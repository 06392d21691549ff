#pragma once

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
    void Init(const SearchData& data, std::function<void()> onSelectCb, std::function<void()> onPinCb,
              std::function<void()> onRemoveCb);
    void SetPinnedStatus(bool isPinned);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void Call(const std::function<void()>& callback);

    AUTHORED_REQUIRED(TextItem, termText);
    AUTHORED_REQUIRED(Button, selectButton);
    AUTHORED_REQUIRED(Button, pinButton);
    AUTHORED_REQUIRED(Button, removeButton);
    AUTHORED_LIST(SceneObject, pinnedObjects);
    AUTHORED_LIST(SceneObject, unpinnedObjects);

    std::function<void()> onSelect;
    std::function<void()> onPin;
    std::function<void()> onRemove;
};

} // namespace Vexlin::Search
