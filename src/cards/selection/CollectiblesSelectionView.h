#pragma once

#include "engine/events/Event.h"
#include "engine/objects/Component.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Vexlin {
class Button;
class RectTransform;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Collectibles {

namespace CollectiblesSelectionModes {
Q_NAMESPACE
QML_NAMED_ELEMENT(CollectiblesSelectionMode)

/// Where a card picking is: choosing without a preview step, choosing with one, or looking at the choice.
enum class CollectiblesSelectionMode { NO_PREVIEW = 0, EDITING = 1, PREVIEW = 2 };
Q_ENUM_NS(CollectiblesSelectionMode)

} // namespace CollectiblesSelectionModes

using CollectiblesSelectionModes::CollectiblesSelectionMode;

/// The bottom bar of the card picker: how many cards are chosen, auto-select or deselect, accept and cancel,
/// and the way between choosing and previewing the choice. It reports its buttons and changes only when the
/// picker tells it to.
class CollectiblesSelectionView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> AutoSelectSelected;
    /// Cancel, or back from choosing.
    Event<> CancelSelected;
    Event<> AcceptSelected;
    Event<CollectiblesSelectionMode> ModeSelected;

    /// `collectionArea` is the picker's list, laid out again when the bar changes height.
    void Show(CollectiblesSelectionMode mode, std::optional<int> startingCount, std::optional<int> max,
              bool allowAutoSelection, bool showEditingSelectionCounter,
              const Ref<RectTransform>& collectionArea);
    void SwitchMode(CollectiblesSelectionMode mode);
    void SetSelection(int count, std::optional<int> max);
    /// Previewing is blocked together with accepting.
    void SetAcceptEnabled(bool enabled);
    void SetAutoSelectEnabled(bool enabled);
    void Hide();

protected:
    void Awake() override;

private:
    void OnResized();

    AUTHORED_EXPECTED(TextItem, selectionText);
    AUTHORED_EXPECTED(TextItem, selectedCountText);
    AUTHORED_EXPECTED(Button, autoSelectButton);
    AUTHORED_EXPECTED(TextItem, autoSelectText);
    AUTHORED_EXPECTED(Button, cancelButton);
    AUTHORED_EXPECTED(Button, acceptButton);
    AUTHORED_EXPECTED(Button, backButton);
    AUTHORED_EXPECTED(Button, previewButton);
    AUTHORED_EXPECTED(Button, editButton);
    AUTHORED(QString, editingSelectionText, "Cards/COLLECTIBLES_COUNT_SELECTED");
    AUTHORED(QString, previewSelectionText, "Cards/COLLECTIBLES_COUNT_SELECTED_PREVIEW");
    AUTHORED_LIST(SceneObject, objectsToHideOnPreview);

    Ref<RectTransform> layoutGroupRectTransform;
    Ref<RectTransform> collectionControllerRectTransform;
    bool allowAutoSelection = false;
    bool showEditingSelectionCounter = false;
};

} // namespace Vexlin::Collectibles
