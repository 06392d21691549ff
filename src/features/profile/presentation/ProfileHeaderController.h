#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Routine.h"
#include "ui/widgets/badges/ActivityType.h"

#include <optional>

namespace Vexlin {
class UrlBuilder;
} // namespace Vexlin

namespace Vexlin::Customization {
class AvatarCustomizationDefinition;
struct ProfileCustomizationUpdatedEvent;
using AvatarDefinitionPtr = std::shared_ptr<const AvatarCustomizationDefinition>;
} // namespace Vexlin::Customization

namespace Vexlin::Profile {

class ProfileHeaderView;
struct ProfileDataUpdatedEvent;
struct ProfileHeaderUpdatedEvent;

/// Keeps the top section's header on the signed-in user, and on whoever the profile manager puts there.
class ProfileHeaderController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void HandleProfileUpdatedEvent(const ProfileDataUpdatedEvent& event);
    /// With the URL of the tab that is now selected.
    virtual void HandleTabSelected(const std::shared_ptr<UrlBuilder>& url);
    virtual void HandleAvatarClicked(const QString& profileId,
                                     const Customization::AvatarDefinitionPtr& definition);
    void ShowOwnProfile(bool animate);

    AUTHORED_REF(ProfileHeaderView, view);

private:
    void HandleHeaderUpdated(const ProfileHeaderUpdatedEvent& event);
    void HandleCustomizationUpdated(const Customization::ProfileCustomizationUpdatedEvent& event);
    void HandleMailButtonClicked();
    /// The unread counts of mail, threads and articles, which the mail button's badge adds up.
    Routine FollowUnreadCounts();
    void HandleActivityCountChanged(ActivityType type, std::optional<int> count);
    void ShowUnreadCount();

    bool isMailScene = false;
    std::optional<int> mailCount;
    std::optional<int> threadsCount;
    std::optional<int> articlesCount;
    Routine unreadCounts;
};

} // namespace Vexlin::Profile
