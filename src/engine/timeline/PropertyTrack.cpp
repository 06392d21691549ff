/*
 * Blends the values of a track's clips into one and writes it to a property of the bound object.
 * `Mix` turns each clip's value at the frame's time into four numbers, averages them by weight and
 * turns the result back into a value of the clips' kind. The mixer then writes that by the
 * property's name.
 */
#include "engine/timeline/PropertyTrack.h"

#include "engine/events/EngineLog.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/timeline/PropertyClip.h"

#include <QQmlProperty>

namespace Vexlin {
namespace {

/// Every kind of value is blended as up to four numbers.
QVector4D ToNumbers(const QVariant& value) {
    // A string is taken as a colour, and `FromNumbers` gives a colour back for it.
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::QColor:
        return ToVector4D(value.value<QColor>());
    case QMetaType::QVector2D:
        return value.value<QVector2D>().toVector4D();
    case QMetaType::QVector3D:
        return value.value<QVector3D>().toVector4D();
    case QMetaType::QVector4D:
        return value.value<QVector4D>();
    default:
        return {value.toFloat(), 0, 0, 0};
    }
}

QVariant FromNumbers(QVector4D numbers, const QVariant& sample) {
    switch (sample.typeId()) {
    case QMetaType::QString:
    case QMetaType::QColor:
        return Color(numbers.x(), numbers.y(), numbers.z(), numbers.w()).ToQColor();
    case QMetaType::QVector2D:
        return numbers.toVector2D();
    case QMetaType::QVector3D:
        return numbers.toVector3D();
    case QMetaType::QVector4D:
        return numbers;
    default:
        return numbers.x();
    }
}

QVector4D ValueAt(const PropertyClip& clip, double time) {
    // A curve may overshoot: eased progress of 1.1 between 0 and 10 gives 11.
    const auto eased = static_cast<float>(clip.Easing().valueForProgress(clip.ProgressAt(time)));
    return ToNumbers(clip.From()) * (1 - eased) + ToNumbers(clip.To()) * eased;
}

/// The active clips by their weights, or else the last clip that has begun. Invalid without any clip.
QVariant Mix(const TimelineFrame& frame) {
    const PropertyClip* held = nullptr;
    QVector4D sum;
    float totalWeight = 0;
    for (const TimelineInput& input : frame.inputs) {
        if (const auto* clip = qobject_cast<const PropertyClip*>(input.clip)) {
            // The first clip is held even before it begins, which gives its start value. A later
            // one in the track's order replaces it only once it has begun.
            held = !held || clip->Start() <= frame.time ? clip : held;
            sum += ValueAt(*clip, frame.time) * input.weight;
            totalWeight += input.weight;
        }
    }
    if (!held) {
        return {};
    }
    // Dividing by the total makes weights relative: a lone clip easing in at 0.25 still gives its
    // full value, while two at 0.25 and 0.75 are mixed one to three.
    return FromNumbers(totalWeight > 0 ? sum / totalWeight : ValueAt(*held, frame.time), held->To());
}

class PropertyMixer : public TimelineBehaviour {
public:
    explicit PropertyMixer(QString propertyName) : propertyName(std::move(propertyName)) {}

    void ProcessFrame(const TimelineFrame& frame) override {
        const QVariant value = Mix(frame);
        if (!frame.binding || !value.isValid() || hasFailed) {
            return;
        }
        // The first failed write ends this mixer's tries, so the error is logged once and not on
        // every frame.
        hasFailed = !QQmlProperty::write(frame.binding.Get(), propertyName, value);
        if (hasFailed) {
            EngineLog::Error(
                QString("A timeline cannot set the property \"%1\" of its object.").arg(propertyName));
        }
    }

private:
    QString propertyName;
    bool hasFailed = false;
};

} // namespace

std::unique_ptr<TimelineBehaviour> PropertyTrack::CreateMixer() {
    return std::make_unique<PropertyMixer>(propertyName);
}

} // namespace Vexlin
