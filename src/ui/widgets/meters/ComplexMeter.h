#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class Image;
class RectTransform;
class TextItem;

/// A progress meter with its count ("3 / 10") and percentage. The fill is the image's fill amount, or its
/// right anchor with `controlWithTransform`.
class ComplexMeter : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int PERCENT_DECIMAL_COUNT = 1;

    /// `formatString` is a term with the percentage as its one argument; without one it reads "33.3%".
    virtual void SetProgress(int currentCount, int totalCount, const QString& suffixText = {},
                             const QString& formatString = {});
    void SetCount(int currentCount, int totalCount, const QString& suffixText = {});
    void SetPercentComplete(float percent, const QString& formatLocKey = {});
    void SetCountTextEnabled(bool enabled);

    Ref<RectTransform> MeterTransform();

protected:
    Ref<Image> Meter() const;

private:
    AUTHORED_REF(Image, meter);
    AUTHORED_REF(TextItem, count);
    AUTHORED_REF(TextItem, percentComplete);
    AUTHORED(bool, controlWithTransform, false);
    AUTHORED_REF(SceneObject, meterTransform);
};

/// A meter that shows a check mark once it is full.
class CompletableComplexMeter : public ComplexMeter {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetProgress(int currentCount, int totalCount, const QString& suffixText = {},
                     const QString& formatString = {}) override;
    void ToggleMeterComplete(bool complete);

private:
    static constexpr float CompleteAlpha = 0.5F;

    AUTHORED_REQUIRED(SceneObject, meterBorder);
    AUTHORED_REQUIRED(SceneObject, completionCheckMark);
    /// The meter's alpha before it was first dimmed, so that completing twice does not dim it twice.
    std::optional<float> incompleteAlpha;
};

} // namespace Vexlin
