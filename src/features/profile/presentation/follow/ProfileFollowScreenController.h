#pragma once

#include "engine/objects/Component.h"
#include "features/profile/presentation/follow/ProfileFollowBase.h"
#include "ui/layout/data/IInitializer.h"

namespace Vexlin {
class Canvas;
} // namespace Vexlin

namespace Vexlin::Profile {

/// The objects of a user-list screen that show for one list type, and those that hide for it.
class ListTypeData : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /// A `ListType` as its number.
    AUTHORED(int, listType, 0);
    AUTHORED_LIST(SceneObject, objectsToShow);
    AUTHORED_LIST(SceneObject, objectsToHide);
};

/// The user-list screen: shows the objects that belong to the list type, hands the list its data, shows the
/// collector whose list it is in the profile bar, and tells a picking caller when the user leaves without a
/// pick.
class ProfileFollowScreenController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const Value& initializerData) override;
    void TransitionOut() override;

    /// Shows and hides the authored objects for a list type; an object that several entries name shows
    /// whenever one of them matches.
    static void ApplyListTypeMap(const QList<Ref<ListTypeData>>& map, ListType listType);
    /// The profile bar shows the collector whose list this is, and a list shown again has no pick yet.
    static void OnCanvasShown(const std::optional<ProfileViewModel>& profile, ProfileFollowBase& list);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnCanvasEnabledChanged();

    AUTHORED_REQUIRED(ProfileFollowBase, profileFollowController);
    AUTHORED_REQUIRED(Canvas, canvas);
    AUTHORED_LIST(ListTypeData, listTypeMap);

    CanvasShownWatch canvasVisible;
    std::optional<ProfileViewModel> profileViewModel;
};

} // namespace Vexlin::Profile
