#pragma once

#include "core/network/records/Request.h"
#include "ui/guide/GuideDefinitionModel.h"

namespace Vexlin::Guide {

/// The answer of the definitions and start calls.
struct GuideData {
    RECORD(GuideData);
    FIELD(std::optional<QList<GuideDefinition>>, GuideDefinitions, "guide_definitions");
};

/// The guides that the server offers, in its order.
struct GuideModel {
    explicit GuideModel(GuideData data);

    GuideData Data;
    QList<GuideDefinitionModelPtr> GuideDefinitions;
};

struct GuideStartRequest : Request {
    RECORD(GuideStartRequest, Request);
    FIELD(QString, Title, "title");
};

/// A report of progress. `StepCompleted` counts the reports of the guide, not its steps.
struct GuideStepCompletedRequest : Request {
    RECORD(GuideStepCompletedRequest, Request);
    FIELD(QString, GuideDefinitionId, "guide_definition_id");
    FIELD(int, StepCompleted, "step_completed");
    FIELD(QString, StepName, "step_name");
    FIELD(bool, Completed, "completed");
};

struct SkipGuideRequest : Request {
    RECORD(SkipGuideRequest, Request);
    FIELD(QString, GuideType, "guide_type");
};

struct StepCompletedResult {
    RECORD(StepCompletedResult);
    FIELD(int, LastStepCompleted, "last_step_completed");
};

/// A refusal that the server explains travels in `error`.
struct SkipResult {
    RECORD(SkipResult);
    FIELD(bool, Skipped, "skipped");
    FIELD(QString, error, "error");
    FIELD(int, status, "status");
};

} // namespace Vexlin::Guide
