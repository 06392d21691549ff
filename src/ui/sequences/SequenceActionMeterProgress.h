#pragma once

#include "core/utility/ProgressValue.h"
#include "ui/sequences/SequenceAction.h"

namespace Vexlin {

class ComplexMeter;

/// Fills a meter from the previous count to the current one, evenly over `time` seconds of real time, so
/// that a slowed game still fills it. A tap or a cancel fills it at once.
class SequenceActionMeterProgress : public SequenceAction {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto PERCENT_COMPLETE_KEY = "Sets/PERCENT_COMPLETE";

    using SequenceAction::SequenceAction;

    /// Shows the previous count at once.
    void Init(ProgressValue value);
    bool Iterate() override;

protected:
    Task<bool> ExecuteInternal() override;
    void CancelInternal() override { UpdateCompletion(1); }

private:
    void UpdateCompletion(float pct);

    AUTHORED_REF(ComplexMeter, meter);
    /// In seconds.
    AUTHORED(float, time, 1);

    std::optional<ProgressValue> progress;
    float completion = 0;
};

} // namespace Vexlin
