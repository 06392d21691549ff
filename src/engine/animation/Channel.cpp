/*
 * Moves one property through a list of key values. The constructor brings keys and times into
 * lists of equal length, completing a lone key with the present value. Sample then finds the two
 * keys around a time, eases the share between them and writes the blend.
 */
#include "engine/animation/Channel.h"

#include "engine/geometry/Maths.h"
#include "engine/text/Color.h"

#include <QJSValue>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>
#include <private/qqmlproperty_p.h>

namespace Vexlin {
namespace {

QVariantList AsList(QVariant keys) {
    // Arrays written in QML can arrive wrapped in a QJSValue, which has to be unpacked before its
    // type shows a list. A single value becomes a list of one.
    if (keys.metaType() == QMetaType::fromType<QJSValue>()) {
        keys = keys.value<QJSValue>().toVariant();
    }
    return keys.typeId() == QMetaType::QVariantList ? keys.toList() : QVariantList{keys};
}

template <class T>
QVariant Mix(const QVariant& from, const QVariant& to, float share) {
    return QVariant::fromValue(T(from.value<T>() * (1 - share) + to.value<T>() * share));
}

/// Invalid for values that cannot blend.
QVariant Blend(const QVariant& from, const QVariant& to, float share) {
    // The type of the later key decides how to blend. Whole numbers blend as doubles, so steps
    // between them are not lost here.
    switch (to.typeId()) {
    case QMetaType::Int:
    case QMetaType::Float:
    case QMetaType::Double:
        return Mix<double>(from, to, share);
    case QMetaType::QColor:
        return Color::Lerp(from.value<QColor>(), to.value<QColor>(), share).ToQColor();
    case QMetaType::QPointF:
        return Mix<QPointF>(from, to, share);
    case QMetaType::QVector2D:
        return Mix<QVector2D>(from, to, share);
    case QMetaType::QVector3D:
        return Mix<QVector3D>(from, to, share);
    case QMetaType::QVector4D:
        return Mix<QVector4D>(from, to, share);
    default:
        return {};
    }
}

} // namespace

Channel::Channel(const QQmlProperty& property, const QVariant& keys, const QList<qreal>& times,
                 Ease::Type ease)
    : property(property), values(AsList(keys)), times(times), ease(ease) {
    const QVariant present = property.read();
    // Colours may be authored as strings such as "red", which Blend could not mix.
    if (present.typeId() == QMetaType::QColor) {
        for (QVariant& value : values) {
            value.convert(present.metaType());
        }
    }
    // Blend serves merely as a test of the type here. A lone opacity key of 0 on an item at 1
    // becomes 1, 0; a lone key that cannot blend stays alone.
    if (values.size() == 1 && Blend(present, values.first(), 0).isValid()) {
        values.prepend(present);
    }
    // Compared after the present value was added, so times that do not match the final count give
    // way to even spacing: three values get 0, 0.5 and 1. Key 0 is set apart because a single
    // value would divide by zero.
    if (times.size() != values.size()) {
        this->times.resize(values.size());
        for (qsizetype key = 0; key < values.size(); ++key) {
            this->times[key] = key == 0 ? 0 : qreal(key) / qreal(values.size() - 1);
        }
    }
}

void Channel::Sample(float time) const {
    if (values.isEmpty()) {
        return;
    }
    // Finds the first key later than the time, which needs ascending times. With 0, 0.5 and 1, a
    // time of 0.75 gives next = 2 and a share of 0.5; outside the keys the nearest end value
    // holds.
    const qsizetype next = std::ranges::upper_bound(times, qreal(time)) - times.begin();
    if (next == 0 || next == values.size()) {
        Write(property, next == 0 ? values.first() : values.last());
        return;
    }
    const float share = Maths::InverseLerp(float(times[next - 1]), float(times[next]), time);
    const QVariant blended = Blend(values[next - 1], values[next], Ease::Get(share, ease));
    // Values that cannot blend hold the earlier key until the next one's time.
    Write(property, blended.isValid() ? blended : values[next - 1]);
}

void Channel::Write(const QQmlProperty& property, const QVariant& value) {
    // A plain write would remove the property's QML binding, and a Behavior on the property would
    // intercept it and animate every frame's value again.
    QQmlPropertyPrivate::write(property, value,
                               QQmlPropertyData::DontRemoveBinding | QQmlPropertyData::BypassInterceptor);
}

} // namespace Vexlin
