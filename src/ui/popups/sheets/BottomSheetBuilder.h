#pragma once

#include "engine/objects/Component.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/popups/sheets/GenericBottomSheetData.h"

namespace Vexlin {

class ButtonListBottomSheetController;
class SimpleTextBottomSheetController;
class TextInputBottomSheetController;
class TimerBottomSheetController;

/// Joins a sheet's two button lists: a choice in the column decides whether the row's buttons can be used.
class BottomSheetButtonsMediator : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const std::shared_ptr<ButtonListData>& vertical,
                    const std::shared_ptr<ButtonListData>& horizontal);

private:
    void OnVerticalTapped(int index);
    void UpdateHorizontalButtons();

    AUTHORED_REF(ButtonListBottomSheetController, verticalButtonList);
    AUTHORED_REQUIRED(ButtonListBottomSheetController, horizontalButtonList);

    int initialIndex = -1;
    int selectedIndex = -1;
    bool isMultiSelect = false;
    bool isSingleSelect = false;
    QList<bool> selected;
};

/// Lays out the blocks of a bottom sheet in the areas of its scene.
class BottomSheetBuilder : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A list of GenericBottomSheetData blocks.
    void Initialize(const Value& initializerData) override;
    void TransitionOut() override {}

private:
    AUTHORED_REF(TimerBottomSheetController, timerPrefab);
    AUTHORED_REF(SimpleTextBottomSheetController, simpleTextPrefab);
    AUTHORED_REF(TextInputBottomSheetController, textInputPrefab);
    AUTHORED_REF(BottomSheetButtonsMediator, bottomSheetButtonsMediator);
};

} // namespace Vexlin
