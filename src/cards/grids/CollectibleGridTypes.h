#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Vexlin::Collectibles {

namespace ViewModes {
Q_NAMESPACE
QML_NAMED_ELEMENT(ViewMode)

/// How a card list is drawn: rows, a grid of cards or a grid of small icons.
enum class ViewMode { LIST = 0, GRID = 1, ICONS = 2 };
Q_ENUM_NS(ViewMode)

} // namespace ViewModes

using ViewModes::ViewMode;

} // namespace Vexlin::Collectibles
