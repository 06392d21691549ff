#pragma once

#include "features/home/presentation/modules/ClaimableModuleBase.h"

namespace Vexlin::Testing {

/// A module whose flag and hiding the test chooses.
class ProbeModule : public Home::ClaimableModuleBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using ClaimableModuleBase::ClaimableModuleBase;

    bool IsHidden() const override { return hiddenByTest; }
    FeatureState GetFeatureState() const override { return flag; }

    static inline FeatureState flag = FeatureState::On;
    bool hiddenByTest = false;
};

} // namespace Vexlin::Testing
