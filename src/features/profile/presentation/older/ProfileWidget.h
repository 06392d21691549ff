#pragma once

#include "core/localization/StringAndParams.h"
#include "features/profile/presentation/modules/ProfilePanelModule.h"
#include "ui/design/tokens/TokenData.h"

namespace Vexlin {
class ButtonPresenter;
} // namespace Vexlin

namespace Vexlin::Profile {

/// One part of the older profile page: a module of the page whose buttons are design buttons, with a text
/// slot and a row of icon slots each.
class ProfileWidget : public ProfilePanelModule {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using ProfilePanelModule::ProfilePanelModule;

protected:
    using ProfilePanelModule::HandleButtonFeatureState;
    /// A press that leads somewhere only while its feature is on: hidden while off, inert while paused. An
    /// empty key always leads there.
    void HandleButtonFeatureState(const Ref<ButtonPresenter>& button, const QString& featureKey,
                                  std::function<void()> handler);
    /// A term, or ready text such as a number (`StringAndParams::Raw`).
    static void SetButtonText(const Ref<ButtonPresenter>& button, const StringAndParams& text);
    /// Each icon slot that the list has an icon for shows it.
    static void SetButtonIcons(const Ref<ButtonPresenter>& button, const QList<IconTokenData>& icons);
};

} // namespace Vexlin::Profile
