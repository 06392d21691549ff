#pragma once

#include "core/network/Service.h"
#include "engine/tasks/Task.h"
#include "features/guide/data/GuideRecords.h"

namespace Vexlin::Guide {

/// What a guide call answers: its result, or none, and a text that says what went wrong.
template <class T>
struct GuideAnswer {
    std::shared_ptr<T> Result;
    QString Error;
};

/// The client of the guide endpoints: which guides the server offers the user, and the user's progress
/// through them. It shows nothing itself; the guide manager decides.
class GuideService : public Service<GuideService> {
public:
    static constexpr auto GUIDE_DEFINITIONS = "campaigns://guide/get_available_definitions";
    static constexpr auto GUIDE_START = "campaigns://guide/start";
    static constexpr auto GUIDE_STEP_COMPLETED = "campaigns://guide/step_completed";
    static constexpr auto GUIDE_SKIP = "campaigns://guide/skip";

    /// No model when the call failed; the error is the server's explanation, or "Unknown error".
    Task<GuideAnswer<GuideModel>> GetGuideDefinitions();
    /// Never an error text.
    Task<GuideAnswer<GuideData>> StartGuide(GuideStartRequest request);
    /// A refusal gives the server's reason, and whatever data came with it.
    Task<GuideAnswer<StepCompletedResult>> CompleteGuideStep(GuideStepCompletedRequest request);
    /// Never an error text: a refused skip and a lost answer both give no result.
    Task<GuideAnswer<SkipResult>> SkipGuide(SkipGuideRequest request);
};

} // namespace Vexlin::Guide
