#pragma once

#include <QPointer>

#include <utility>
#include <vector>

class QQuickItem;

namespace Vexlin {

class Behaviour;

namespace HitTest {

/// The item itself and those of its components whose classes handle the pointer, in that order, as the walks
/// keep them from one look to the next; whether each is active and enabled is the caller's to ask. The list
/// lasts until the next call.
const std::vector<std::pair<QPointer<QObject>, const Behaviour*>>& ReceiversByClass(QQuickItem* item);

} // namespace HitTest
} // namespace Vexlin
