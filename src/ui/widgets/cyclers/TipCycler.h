#pragma once

#include "ui/widgets/cyclers/ObjectCycler.h"
#include "ui/widgets/cyclers/TextCyclerView.h"

namespace Vexlin {

/// Cycles the tips of the string tables in random order.
class TipCycler : public ObjectCycler<TextCyclerView, QString> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float DISPLAY_TIME = 5;
    static constexpr bool ALLOW_SKIP = true;
    static constexpr float SKIP_DELAY = 1;
    static constexpr auto LOC_KEY = "Tips/TIP_"; // not a term
    static constexpr int MAX_COUNT = 100;

    /// The tips from number 0 up to the first that is missing.
    static QStringList FindTips();

protected:
    void Start() override;
};

} // namespace Vexlin
