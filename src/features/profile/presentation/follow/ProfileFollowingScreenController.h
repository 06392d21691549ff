#pragma once

#include "features/profile/presentation/follow/ProfileFollowScreenController.h"

namespace Vexlin {
class ToggleBlock;
} // namespace Vexlin

namespace Vexlin::Profile {

class ProfileFollowingController;

/// One option of the older user-list screen's row of modes: a list type and the term of its label.
class HeaderFollowingMode : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(int, listType, 0);
    AUTHORED(QString, term);
};

/// The older user-list screen. Besides what the newer one does, it can offer the list types as a row of
/// modes, and it shows its header block unless the data turns it off.
class ProfileFollowingScreenController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// The modes in the order that the authored options follow.
    static const QList<ListType> ModeOrder;

    void Initialize(const Value& initializerData) override;
    void TransitionOut() override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnCanvasEnabledChanged();
    void InitTypeOptions();
    void InitProfilesList(ListType type);
    void OnModeChanged(int index);

    AUTHORED_REF(ToggleBlock, followingModeToggleBlock);
    AUTHORED_REF(SceneObject, headerContainer);
    AUTHORED_REQUIRED(ProfileFollowingController, profileFollowingController);
    AUTHORED_REQUIRED(Canvas, canvas);
    AUTHORED_LIST(ListTypeData, listTypeMap);
    AUTHORED_LIST(HeaderFollowingMode, headerProfileFollowingModes);

    CanvasShownWatch canvasVisible;
    std::optional<ProfileViewModel> profileViewModel;
    QList<ListType> profileFollowingModes;
    /// The mode chosen last, in any older list screen of the run.
    static inline ListType lastMode = ListType::Followers;
};

} // namespace Vexlin::Profile
