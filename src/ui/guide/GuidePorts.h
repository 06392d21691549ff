#pragma once

#include "engine/objects/Ref.h"
#include "ui/guide/GuideDefinitionModel.h"

#include <QList>

#include <functional>

namespace Vexlin::Guide {

class GuideBlueprintSO;

/// What screens ask of the guide that runs.
class IGuideProgress {
public:
    virtual ~IGuideProgress() = default;

    virtual bool InProgress() const = 0;
    /// Whether the current edition has an active guide of this type that a tap or a screen may start, and
    /// which.
    virtual bool HasDiscoverableGuide(const QString& type,
                                      GuideDefinitionModelPtr* guide = nullptr) const = 0;
    /// The running guide's steps, and the index of the one that runs.
    virtual const QList<Ref<GuideBlueprintSO>>& GuideSteps() const = 0;
    virtual int CurrentStep() const = 0;
};

/// Filled in by the guide feature. Empty, or answering null, until its manager exists.
struct GuidePorts {
    static inline std::function<IGuideProgress*()> Guides;

    static IGuideProgress* Current() { return Guides ? Guides() : nullptr; }
};

} // namespace Vexlin::Guide
