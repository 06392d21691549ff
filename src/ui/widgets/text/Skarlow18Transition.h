#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class TextItem;

/// The panel of a screen transition that greets the user by name, with today's date.
class Skarlow18Transition : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Today, in the short form of the user's culture, with dots: "12.28.2026".
    void SetDate();
    void SetUsername();
    void CheckUserLogin(bool success, bool isExistingUser);

protected:
    void OnEnable() override;

private:
    AUTHORED_REF(TextItem, userNameText);
    AUTHORED_REQUIRED(TextItem, dateText);
};

/// Where the card of a mission reward goes.
class CollectibleRewardTemplate : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Ref<SceneObject> CollectibleAttach() const { return collectibleAttach; }

private:
    AUTHORED_REF(SceneObject, collectibleAttach);
};

} // namespace Vexlin
