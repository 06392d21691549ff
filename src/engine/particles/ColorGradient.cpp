/*
 * Turns the colours authored in QML into a list and back, and blends between neighbours in that
 * list to answer for any place from 0 to 1.
 */
#include "engine/particles/ColorGradient.h"

#include "engine/particles/EvenKeys.h"

#include <QJSValue>

namespace Vexlin {

ColorGradient ColorGradient::FromVariant(const QVariant& authored) {
    // A script value has to be unwrapped first: its type is not that of a list, so several colours
    // would be taken for one.
    const bool isScriptValue = authored.metaType() == QMetaType::fromType<QJSValue>();
    const QVariant value = isScriptValue ? authored.value<QJSValue>().toVariant() : authored;
    ColorGradient gradient;
    gradient.colors.clear();
    for (const QVariant& color :
         value.typeId() == QMetaType::QVariantList ? value.toList() : QVariantList{value}) {
        gradient.colors.append(color.value<QColor>());
    }
    return gradient;
}

QVariant ColorGradient::ToVariant() const {
    QVariantList list;
    for (const Color color : colors) {
        list.append(color.ToQColor());
    }
    return list;
}

Color ColorGradient::Evaluate(float place) const {
    return EvaluateEvenKeys(colors, place, Color::White());
}

} // namespace Vexlin
