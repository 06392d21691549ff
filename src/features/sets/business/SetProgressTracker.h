#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "features/sets/business/VariantProgressModel.h"

#include <QHash>
#include <QSet>

namespace Vexlin::Sets {

/// The progress of the variants of one set that a redemption touched.
struct SetProgressDataStore {
    QList<std::shared_ptr<const VariantProgressModel>> VariantData;
};

/// Works out, after a redemption, how far its cards brought the user in each variant they belong to: from
/// the count owned before to the count owned now. The acquire path feeds it every delivered card and starts
/// it; the celebration asks whether there is progress and then waits for it.
class SetProgressTracker : public LifetimeOwner {
public:
    using Result = QList<SetProgressDataStore>;

    void AddInputElement(const Collectibles::CollectibleModelPtr& card);
    /// Records every card of the list, on top of what was recorded before.
    void SetInput(QList<Collectibles::CollectibleModelPtr> cards);
    bool HasInputData() const { return !input.isEmpty(); }

    /// Once a tracker. Empty at once when progress summaries are switched off or nothing was delivered.
    Task<Result> Execute();
    /// The result of the computation; empty when none started.
    Task<Result> GetExecuteTask() const;
    /// True from the start of a computation; afterwards, whether it gave a result.
    bool HasOutputData() const { return executeCompletionSource.has_value(); }

private:
    void Record(const Collectibles::CollectibleModelPtr& card);
    Task<> Compute(TaskCompletionSource<Result> completion);

    QList<Collectibles::CollectibleModelPtr> input;
    std::optional<TaskCompletionSource<Result>> executeCompletionSource;
    /// In the order variants were first met.
    StringMap<Collectibles::CollectibleSetDTO> collectibleSetDatas;
    QHash<QString, QSet<QString>> variantIds;
    QHash<QString, qint32> cardCountChange;
    QHash<QString, qint32> cardCountTotal;
};

} // namespace Vexlin::Sets
