#pragma once

#include "engine/text/Color.h"
#include "engine/timeline/TimelineTrack.h"

#include <QColor>

namespace Vexlin {

/// A clip that carries one number.
class FloatClip : public TimelineClip {
    Q_OBJECT
    QML_ELEMENT

public:
    using TimelineClip::TimelineClip;

    AUTHORED(float, value, 1);
};

/// A clip that carries one colour.
class ColorClip : public TimelineClip {
    Q_OBJECT
    QML_ELEMENT

public:
    using TimelineClip::TimelineClip;

    AUTHORED(QColor, color, Qt::white);
};

/// Sums the weighted values of a track's clips every frame, for a subclass to apply to its target with the
/// total weight. `Clip` is the track's kind of clip, `Data` what the sum is kept in.
template <class Clip, class Data>
class ValueMixerBehavior : public TimelineBehaviour {
public:
    void ProcessFrame(const TimelineFrame& frame) override {
        if (!frame.binding) {
            return;
        }
        ResetClipData();
        float totalWeight = 0;
        for (const TimelineInput& input : frame.inputs) {
            AddClipData(*static_cast<const Clip*>(input.clip), input.weight);
            totalWeight += input.weight;
        }
        ProcessWeight(frame, totalWeight);
    }

protected:
    virtual void ResetClipData() { clipData = {}; }
    virtual void AddClipData(const Clip& clip, float weight) = 0;
    virtual void ProcessWeight(const TimelineFrame& frame, float totalWeight) {}

    Data clipData{};
};

class FloatMixerBehavior : public ValueMixerBehavior<FloatClip, float> {
protected:
    void AddClipData(const FloatClip& clip, float weight) override { clipData += clip.value * weight; }
};

class ColorMixerBehavior : public ValueMixerBehavior<ColorClip, Color> {
protected:
    void AddClipData(const ColorClip& clip, float weight) override {
        clipData = clipData + Color(clip.color) * weight;
    }
};

/// The base of tracks whose mixer sums clip values, as the card effects' tracks do.
template <class Mixer>
class ValueTrackAsset : public TimelineTrack {
public:
    using TimelineTrack::TimelineTrack;

    std::unique_ptr<TimelineBehaviour> CreateMixer() override {
        auto mixer = std::make_unique<Mixer>();
        MixerCreated(*mixer);
        return mixer;
    }

protected:
    virtual void MixerCreated(Mixer& mixer) {}
};

} // namespace Vexlin
