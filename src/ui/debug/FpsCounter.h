#pragma once

#include "engine/geometry/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/text/Color.h"

namespace Vexlin {

class TextItem;

/// The frame-rate overlay: frames a second, memory in use, the app's state and the lowest and highest rates
/// since it was shown. It is off until the debug menu switches it on.
class FpsCounter : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };
    Q_ENUM(Corner)

    /// The overlay's line for these readings, which also count towards the lowest and the highest rate.
    QString Line(float framesPerSecond, double megabytes, const QString& state);

    void SetTextColor(Color color);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Place();
    static QString State();

    AUTHORED_REF(TextItem, label);
    AUTHORED(QString, lineTemplate, "{0}FPS [{1:0.0}MB] PS:'{2}' LowFPS:{3} HighFPS:{4}");
    AUTHORED(int, fontSize, 18);
    AUTHORED(Corner, anchor, Corner::TopLeft);
    AUTHORED(Vector2, shift, Vector2(24, 12));

    int frames = 0;
    double sampleStart = 0;
    std::optional<int> lowest;
    std::optional<int> highest;
};

} // namespace Vexlin
