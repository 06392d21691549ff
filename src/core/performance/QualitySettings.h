#pragma once

#include "engine/objects/Authored.h"

#include <QtQml/qqmlregistration.h>

#include <algorithm>

namespace Vexlin {

/// The quality in force. The renderer casts no shadows itself: the limits are for effects that draw their
/// own.
struct QualitySettings {
    struct Shadows {
        /// 0 is none, 1 hard shadows only, 2 all.
        int quality = 0;
        int cascades = 0;
        float distance = 0;
    };

    int level = 0;
    Shadows shadows;
};

/// One row of the quality manager's table.
class QualityProfile : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The value is the number of samples for anti-aliasing.
    enum class PostProcessing {
        None = 0,
        TwoXMultiSampling = 2,
        FourXMultiSampling = 4,
        EightXMultiSampling = 8
    };
    Q_ENUM(PostProcessing)

    AUTHORED(QString, name);
    AUTHORED(int, targetFrameRate);
    AUTHORED(int, qualityLevel);
    AUTHORED(PostProcessing, postProcessing, PostProcessing::None);
};

/// What a feature lays over the active profile.
class QualitySetting : public QObject {
    Q_OBJECT

public:
    virtual void Apply(QualitySettings& settings) const = 0;
};

/// A named limit on shadows. It only ever lowers them.
class ShadowQSettingsValues : public QualitySetting {
    Q_OBJECT
    QML_ELEMENT

public:
    void Apply(QualitySettings& settings) const override {
        settings.shadows.quality = std::min(settings.shadows.quality, quality);
        settings.shadows.cascades = std::min(settings.shadows.cascades, cascades);
        settings.shadows.distance = std::min(settings.shadows.distance, distance);
    }

    AUTHORED(QString, name);
    AUTHORED(int, quality);
    AUTHORED(int, cascades);
    AUTHORED(float, distance);
};

} // namespace Vexlin
