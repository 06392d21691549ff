#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "features/sets/data/SetModel.h"

namespace Vexlin {
class Button;
class ComplexMeter;
class Image;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Collectibles {
class UpgradableBadgeTrait;
} // namespace Vexlin::Collectibles

namespace Vexlin::Sets {

/// What a row does when tapped. A recycled row answers only for its latest model.
class SetChildRow : public Component {
    Q_OBJECT

protected:
    void BindTap(const Ref<Button>& button, OwnedCallback<> action);
    static void SetReleased(const QList<Ref<SceneObject>>& unreleasedObjects, bool released);

private:
    Ref<Button> boundButton;
};

/// One wave of a set, or the row for all of its waves.
class SetWaveView : public SetChildRow {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(const WaveModelPtr& data, OwnedCallback<> action);
    void Init(const QString& titleText, bool released, bool hasClaimableAward, OwnedCallback<> action);
    void SetTitle(const QString& text);
    void SetClaimableAwardIcon(bool active);
    void SetReleaseState(bool released);
    void SetComplete(int current, int total);

private:
    AUTHORED_REQUIRED(TextItem, title);
    AUTHORED_REF(TextItem, completeCount);
    AUTHORED_REF(TextItem, completePercent);
    AUTHORED_REF(Image, completeMeter);
    AUTHORED_LIST(SceneObject, unreleasedObjects);
    AUTHORED_REQUIRED(Button, button);
    AUTHORED_REQUIRED(SceneObject, claimableAwardIcon);
};

/// One variant of a wave, with how many of its cards the user owns.
class SetVariantView : public SetChildRow {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(const VariantModelPtr& model, OwnedCallback<> action, const QString& titlePrefix);
    void SetTitle(const QString& text, const QString& prefix);
    void SetComplete(int current, int total);
    void SetReleaseState(bool released);
    void SetClaimableAwardIcon(bool active);

private:
    AUTHORED_REQUIRED(TextItem, title);
    AUTHORED_REF(SceneObject, completeRoot);
    AUTHORED_LIST(SceneObject, unreleasedObjects);
    AUTHORED_REF(Button, button);
    AUTHORED_REF(SceneObject, claimableAwardIcon);
    AUTHORED_REF(Image, completeMeter);
    AUTHORED_REF(TextItem, completeCount);
    AUTHORED_REF(TextItem, completePercent);
    /// Where a row has one, it shows the count in place of the three parts before it.
    AUTHORED_REF(ComplexMeter, complexMeter);
};

/// One upgrade level of an upgradeable set: its title, what it adds and the gem of its trait.
class SetLevelView : public SetChildRow {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(int index, const VariantModelPtr& model, const std::optional<QString>& descriptionTerm,
              OwnedCallback<> action);
    void SetReleaseState(bool released);

private:
    // A row without one of these still shows the rest; each missing one is reported as the row wakes.
    AUTHORED_EXPECTED(TextItem, title);
    AUTHORED_EXPECTED(TextItem, description);
    AUTHORED_LIST(SceneObject, unreleasedObjects);
    AUTHORED_EXPECTED(Button, button);
    AUTHORED_EXPECTED(Collectibles::UpgradableBadgeTrait, traitBadgeView);
};

/// Every status but `coming_soon` is out.
inline bool IsReleased(PublishStatus status) {
    return status != PublishStatus::coming_soon;
}

} // namespace Vexlin::Sets
