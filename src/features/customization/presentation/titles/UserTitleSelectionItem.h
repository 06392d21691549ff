#pragma once

#include "engine/objects/Component.h"
#include "features/customization/data/CustomizationDefinition.h"

namespace Vexlin {
class Button;
} // namespace Vexlin

namespace Vexlin::Customization {

/// The two title slots of a profile.
enum class UserTitleSlot { UserTitle1 = 0, UserTitle2 = 1 };

/// One title on the title wheel; a tap on it chooses the title for its slot.
class UserTitleSelectionItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<UserTitleDefinitionPtr, UserTitleSlot> OnItemClicked;

    void Init(UserTitleDefinitionPtr title, UserTitleSlot slot);
    const UserTitleDefinitionPtr& UserTitleDefinition() const { return userTitleDefinition; }

protected:
    void Awake() override;

private:
    void HandleClick() { OnItemClicked.Raise(userTitleDefinition, userTitleSlot); }

    AUTHORED_REQUIRED(Button, button);

    UserTitleDefinitionPtr userTitleDefinition;
    UserTitleSlot userTitleSlot = UserTitleSlot::UserTitle1;
};

} // namespace Vexlin::Customization
