#pragma once

#include "core/localization/StringAndParams.h"
#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "features/profile/business/ProfileViewModel.h"
#include "ui/design/tokens/TokenData.h"

#include <functional>
#include <optional>

namespace Vexlin {
class ButtonPresenter;
} // namespace Vexlin

namespace Vexlin::Profile {

/// One part of the older profile page, filled from the profile it shows and handling its own buttons.
class ProfileWidget : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Component::Component;

    /// Raised by a widget that changed the profile.
    Event<ProfileViewModel> OnProfileUpdated;

    /// Fills the widget; whether it is of use for this profile.
    virtual bool SetData(const std::optional<ProfileViewModel>& model, bool isLocalUser) = 0;

protected:
    /// A press that leads somewhere only while its feature is on: hidden while off, inert while paused. An
    /// empty key always leads there.
    void HandleButtonFeatureState(const Ref<ButtonPresenter>& button, const QString& featureKey,
                                  std::function<void()> handler);
    /// A term, or ready text such as a number (`StringAndParams::Raw`).
    static void SetButtonText(const Ref<ButtonPresenter>& button, const StringAndParams& text);
    /// Each icon slot that the list has an icon for shows it.
    static void SetButtonIcons(const Ref<ButtonPresenter>& button, const QList<IconTokenData>& icons);
    void ProfileUpdated(const ProfileViewModel& model) { OnProfileUpdated.Raise(model); }
    static bool IsOwn(const std::optional<ProfileViewModel>& model);
};

} // namespace Vexlin::Profile
