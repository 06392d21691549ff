#pragma once

#include "features/sets/presentation/detail/SetChildRows.h"
#include "ui/scroll/ScrollCell.h"

namespace Vexlin {
class LoadingScreenController;
class ScrollViewController;
} // namespace Vexlin

namespace Vexlin::Sets {

/// A scrolling list of a set's children: it binds the scroll view to a count of rows and hands each visible
/// row its index.
class SetChildrenList : public Component {
    Q_OBJECT

public:
    /// Starts over at the top with `rowCount` rows.
    void Init(int rowCount);
    void SetLoading(bool isLoading);
    void SetVisibility(bool visible);

protected:
    void Awake() override;
    virtual void OnRowAdded(const Ref<ScrollCell>& cell, int index) = 0;

    int count = 0;

private:
    void OnCellAdded(const Ref<ScrollCell>& cell, int index);

    AUTHORED_REQUIRED(ScrollViewController, scrollView);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);
};

/// The list of one kind of child, whose rows carry a `TView` and stand for a `TData`.
template <class TData, class TView>
class SetChildrenListBase : public SetChildrenList {
public:
    /// Raised with the model of a tapped row.
    Event<TData> ItemSelectedEvent;

protected:
    virtual void OnCellAdded(const Ref<TView>& item, int index) = 0;

    void OnItemSelected(const TData& model) {
        if (ItemSelectedEvent.HasListeners()) {
            ItemSelectedEvent.Raise(model);
        }
    }

private:
    void OnRowAdded(const Ref<ScrollCell>& cell, int index) override {
        const Ref<TView> item = cell ? cell->GetComponentInChildren<TView>() : Ref<TView>();
        if (item && index < count) {
            OnCellAdded(item, index);
        }
    }
};

/// The waves of a set, then, unless the set is upgradeable, a row for all of them.
class SetWavesList : public SetChildrenListBase<WaveModelPtr, SetWaveView> {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> AllWavesSelectedEvent;

    void Init(QList<WaveModelPtr> waves, bool upgradable);

protected:
    void OnCellAdded(const Ref<SetWaveView>& item, int index) override;

private:
    void AllWavesSelected();

    QList<WaveModelPtr> waveModels;
};

/// The variants of a wave, each titled after the wave when there is a prefix.
class SetVariantsList : public SetChildrenListBase<VariantModelPtr, SetVariantView> {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(QList<VariantModelPtr> variants, const QString& prefixText);

protected:
    void OnCellAdded(const Ref<SetVariantView>& item, int index) override;

private:
    QList<VariantModelPtr> variantModels;
    QString prefix;
};

/// What a level of the levels list says of itself, by its place.
class SetLevelTerm : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SetLevelsListTerm)

public:
    AUTHORED(QString, term);
};

/// The upgrade levels of a wave of an upgradeable set: its variants, in order.
class SetLevelsList : public SetChildrenListBase<VariantModelPtr, SetLevelView> {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(QList<VariantModelPtr> variants);

protected:
    void OnCellAdded(const Ref<SetLevelView>& item, int index) override;

private:
    AUTHORED_LIST(SetLevelTerm, variantDescriptionTerms);

    QList<VariantModelPtr> variantModels;
};

} // namespace Vexlin::Sets
