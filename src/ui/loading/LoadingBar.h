#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class Image;
class TextItem;

/// A progress bar that eases towards its value and writes it out as a percentage, with sizes for a download.
class LoadingBar : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The fraction that the bar is heading for.
    float GetPercent() const { return completionPercent; }
    void SetPercent(float fraction) { SetProgress(fraction, 0); }
    void SetDownloadPercent(float fraction, qint64 totalBytes) { SetProgress(fraction, totalBytes); }

private:
    void SetProgress(float fraction, qint64 totalBytes);
    Routine Ease(qint64 totalBytes);
    /// How long the rate limit still holds the next update back.
    Seconds TimeToNextDisplay() const;
    void UpdateDisplay(float fraction, qint64 totalBytes);

    AUTHORED_REF(Image, fill);
    AUTHORED_REF(TextItem, percent);
    /// In seconds.
    AUTHORED(float, lerpDuration, 0.5F);
    /// 0 for no limit.
    AUTHORED(float, updatesPerSec, 0);
    AUTHORED(QString, suffix, "%");

    float displayedPercent = 0;
    float completionPercent = 0;
    double lastDisplayTime = 0;
    Routine lerpCoroutine;
};

} // namespace Vexlin
