#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"

#include <QColor>

namespace Vexlin {

class Button;
class ComplexMeter;

/// What a recipe needs and how much of it the user owns, with a craft button once it can be made.
struct CraftingRequirementsPopupData {
    QString Title;
    /// An empty text hides its row.
    QString SearchText;
    QString RarityText;
    QString YearText;
    int NumOwned = 0;
    int NumRequired = 0;
    /// For the plural of the years' heading.
    int NumYears = 0;
    OwnedCallback<> OnFusePressed;
    bool IsLocked = false;
    bool IsCraftable = false;

    bool CanCraft() const { return IsCraftable && NumOwned >= NumRequired; }
};

class TextItem;

/// What a recipe requires, beside what the user owns.
class CraftingRequirementsPopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const CraftingRequirementsPopupData& data);

protected:
    void Awake() override;

private:
    void Close();

    AUTHORED_REF(SceneObject, searchRoot);
    AUTHORED_REF(SceneObject, rarityRoot);
    AUTHORED_REF(SceneObject, yearRoot);
    AUTHORED_REQUIRED(TextItem, title);
    AUTHORED_REF(TextItem, searchText);
    AUTHORED_REF(TextItem, rarityText);
    AUTHORED_REF(TextItem, yearText);
    AUTHORED_REQUIRED(TextItem, yearHeaderText);
    AUTHORED_REQUIRED(TextItem, requiredText);
    AUTHORED_REQUIRED(Button, craftButton);
    AUTHORED_REQUIRED(ComplexMeter, meter);
    AUTHORED_REQUIRED(Button, backButton);
    /// Magenta stands for a colour that was left unset.
    AUTHORED(QColor, requirementsMetColor, QColor(255, 0, 255));
    AUTHORED(QColor, requirementsNotMetColor, QColor(255, 0, 255));
};

} // namespace Vexlin
