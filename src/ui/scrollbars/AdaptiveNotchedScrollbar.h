#pragma once

#include "ui/scrollbars/NotchedScrollbar.h"

namespace Vexlin {

class ReleaseScrollbar;

/// A notched bar that turns into a handle on a track when there are more items than `maxPipCount`.
class AdaptiveNotchedScrollbar : public NotchedScrollbar {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(int total, int startIndex, SelectIndex onSelectIndex) override;
    void SetIndex(int index) override;
    bool ShowsPips() const { return pipMode; }

protected:
    void Awake() override;

private:
    float ShareOf(int index) const;
    void OnReleased(float value);

    AUTHORED(int, maxPipCount, 20);
    AUTHORED_REF(ReleaseScrollbar, scrollbar);

    int totalCount = 0;
    int currentIndex = 0;
    bool pipMode = true;
};

} // namespace Vexlin
