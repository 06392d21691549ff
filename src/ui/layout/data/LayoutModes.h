#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Vexlin {

namespace LayoutModes {
Q_NAMESPACE
QML_NAMED_ELEMENT(LayoutModes)

/// One of the three stacked panels of the screen; it indexes every per-panel list of the layout template.
enum class PanelType { Top, Middle, Bottom };
Q_ENUM_NS(PanelType)

/// How tall a panel is. For the top panel: the large profile header, the compact bar, or no bar.
enum class DisplayMode { Full, Small, Hidden };
Q_ENUM_NS(DisplayMode)

/// What the middle container shows above a screen: nothing, a title line, a tab bar, or a standalone bar with
/// an action button.
enum class HeaderMode { Default, Title, Tabs, Standalone };
Q_ENUM_NS(HeaderMode)

/// The action button of a standalone screen's bar.
enum class LayoutActionType { None, Settings, Options };
Q_ENUM_NS(LayoutActionType)

} // namespace LayoutModes

using LayoutModes::DisplayMode;
using LayoutModes::HeaderMode;
using LayoutModes::LayoutActionType;
using LayoutModes::PanelType;

} // namespace Vexlin
