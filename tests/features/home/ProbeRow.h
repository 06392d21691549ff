#pragma once

#include "engine/tasks/TaskCompletionSource.h"
#include "features/home/presentation/modules/RewardModuleBase.h"

namespace Vexlin::Testing {

/// A row of one kind whose count the test hands over, pass by pass.
class ProbeRow : public Home::RewardModuleBase {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ProbeRow(QObject* parent = nullptr) : RewardModuleBase(parent) {}

    FeatureState GetFeatureState() const override { return FeatureState::On; }

    /// One per pass begun, answered by the test.
    QList<TaskCompletionSource<int>> answers;
    /// Whether a positive count shows on a button, as the activity row's do.
    bool makesButtons = false;

protected:
    void Awake() override {
        buttonDefinitions.insert_or_assign(0, ButtonData(std::nullopt, "Home/ACTIVITY_TRADE_TITLE",
                                                         "Home/ACTIVITY_COUNT_UPDATE", {}, {}, {}));
        RewardModuleBase::Awake();
    }
    int TypeCount() const override { return 1; }
    void OnCanvasBecomeVisible(bool) override {}
    void InitButton(int type, int count) override {
        if (!makesButtons) {
            return;
        }
        if (count > 0) {
            CreateButton(*Definition(type), type, count);
        } else {
            DestroyButton(type);
        }
    }
    QString RowName() const override { return "ProbeRow"; }
    QList<Task<>> CreateTasks(CancellationToken ct, const QList<int>&) override {
        answers.append(TaskCompletionSource<int>());
        return {Store(answers.last().GetTask(), ct)};
    }

private:
    Task<> Store(Task<int> answer, CancellationToken ct) {
        const int count = co_await std::move(answer);
        if (!ct.IsCancelled()) {
            activityCounts[0] = count;
        }
    }
};

} // namespace Vexlin::Testing
