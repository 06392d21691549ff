#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Vexlin {

namespace ConfigSections {
Q_NAMESPACE
QML_NAMED_ELEMENT(ConfigSection)

/// The sections of the configuration. In the settings and in the remote configuration they go by these names.
enum class ConfigSection {
    Cache,
    Config,
    Contests,
    Application,
    API,
    Facebook,
    Google,
    HelpShift,
    TapJoy,
    IronSource,
    Store,
    DeepLinking,
    UI,
    Font,
    Color,
    FTUE,
    Scenes,
    Notifications,
    FeatureStates,
    Celebrations,
    URLs,
    Ads,
    Privacy,
    OneTrust,
    Guide,
    Addressables,
    WebSockets,
    Performance,
    Settings,
    Debug,
    None,
};
Q_ENUM_NS(ConfigSection)

} // namespace ConfigSections

using ConfigSections::ConfigSection;

} // namespace Vexlin
