#pragma once

#include "engine/objects/Ref.h"
#include "engine/records/Value.h"
#include "engine/tasks/Task.h"
#include "ui/fields/PropertyFieldModel.h"
#include "ui/layout/layered/LayeredScene.h"

#include <QList>

#include <memory>

namespace Vexlin::Redemption {

/// The kinds a celebration shows, in the numbering that the authored flow binds by name.
enum class RedemptionCelebrationType {
    Theme = 0,
    Currency = 1,
    Container = 2,
    Avatar = 3,
    UserTitle = 4,
    Trophy = 5,
    Summary = 6,
    Progress = 7,
    Upgrade = 8
};

/// What the template factory and the kinds' templates read of every step's record: which authored template
/// plays it, which themed variant of it is preferred, and whether its data has arrived.
class RedemptionStepData : public virtual ValueObject {
public:
    RedemptionStepData(QString key, QString overrideKey)
        : Key(std::move(key)), OverrideKey(std::move(overrideKey)) {}

    /// Completes once the record's data is there; most records have it from the start.
    virtual Task<bool> AwaitLoading() { return Task<bool>::Completed(true); }
    /// Asked after `AwaitLoading`: a record that turned out empty is dropped.
    virtual bool HasData() const { return true; }

    /// The template of the record's kind; for packs the container key.
    QString Key;
    /// The theme whose variant of the template is preferred; empty for none.
    QString OverrideKey;
};

using RedemptionStepDataPtr = std::shared_ptr<RedemptionStepData>;
using RedemptionStepDataList = QList<RedemptionStepDataPtr>;

/// The base of every step's record whose values the step's fields show by the keys of `KT`.
template <Enumeration KT>
class RedemptionCelebrationStepData : public RedemptionStepData, public Fields::PropertyFieldModel<KT> {
public:
    using RedemptionStepData::RedemptionStepData;
};

/// One kind's records as the flow hands them to that kind's template: the list itself, which the template
/// thins out once the records have loaded, and the scene their steps attach to.
class RedemptionTemplateGeneratorPropertyFieldData : public ValueObject {
public:
    RedemptionTemplateGeneratorPropertyFieldData(RedemptionStepDataList records, Ref<LayeredScene> scene)
        : Data(std::make_shared<RedemptionStepDataList>(std::move(records))), LayeredScene(std::move(scene)) {
    }

    bool HasData() const { return Data && !Data->isEmpty(); }

    std::shared_ptr<RedemptionStepDataList> Data;
    Ref<Vexlin::LayeredScene> LayeredScene;
};

using GeneratorDataPtr = std::shared_ptr<RedemptionTemplateGeneratorPropertyFieldData>;

} // namespace Vexlin::Redemption
