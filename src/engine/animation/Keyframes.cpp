/*
 * Turns the authored values of a keyframes object into channels on its target. `AddChannels`
 * settles the target and the ease first, then passes each property through one helper, which skips
 * unset values and warns about properties that cannot be written. Shifts go to a translation
 * attached to the item, so its own x and y stay untouched.
 */
#include "engine/animation/Keyframes.h"

#include <QQmlInfo>
#include <QQuickItem>
#include <private/qquicktranslate_p.h>

namespace Vexlin {
namespace {

constexpr auto OffsetName = "animatedOffset";

/// The one translation that all clips share on an item.
QObject* OffsetOf(QObject* target) {
    auto* const item = qobject_cast<QQuickItem*>(target);
    if (!item) {
        return nullptr;
    }
    // Found again by name, so a further clip reuses the translation instead of stacking another on
    // the item.
    if (auto* const existing = item->findChild<QObject*>(OffsetName, Qt::FindDirectChildrenOnly)) {
        return existing;
    }
    auto* const offset = new QQuickTranslate(item);
    offset->setObjectName(OffsetName);
    offset->appendToItem(item);
    return offset;
}

} // namespace

Keyframes::Defaults Keyframes::AddChannels(std::vector<Channel>& channels, const Defaults& defaults) const {
    const Defaults used{target ? target.Get() : defaults.target, ease.value_or(defaults.ease)};
    const auto add = [&](QObject* object, const QString& name, const QVariant& keys) {
        if (!keys.isValid()) {
            return;
        }
        if (const QQmlProperty animated(object, name); animated.isWritable()) {
            channels.emplace_back(animated, keys, times, used.ease);
        } else {
            qmlWarning(this) << "The target has no property " << name << " to animate.";
        }
    };
    add(used.target, "opacity", opacity);
    add(used.target, "scale", scale);
    add(used.target, "rotation", rotation);
    add(used.target, "width", width);
    add(used.target, "height", height);
    add(used.target, "color", color);
    add(used.target, property, values);
    // Without a shift no translation is created. A target that is not an item gives null here,
    // which ends in the warning.
    if (offsetX.isValid() || offsetY.isValid()) {
        add(OffsetOf(used.target), "x", offsetX);
        add(OffsetOf(used.target), "y", offsetY);
    }
    // Channels are sampled in the order of adding, so these keyframes write their other values
    // before the item is shown.
    add(used.target, "visible", visible);
    return used;
}

} // namespace Vexlin
