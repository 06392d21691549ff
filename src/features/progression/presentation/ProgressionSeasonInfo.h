#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Routine.h"
#include "features/progression/business/ProgressionModel.h"

namespace Vexlin {
class Button;
class ComplexMeter;
class RawImage;
class TextItem;
class TextureFetchAsync;
class TimerView;
namespace Fields {
class ObjectTogglePropertyField;
class SpriteTogglePropertyField;
class TextMaterialTogglePropertyField;
} // namespace Fields
} // namespace Vexlin

namespace Vexlin::Progression {

class ProgressionSequenceActionAnimator;

/// The head of the seasons screen: the shown season's title, level, experience bar, time left and image, with
/// its description and its pass a tap away. Every part may be left out of the design.
class ProgressionSeasonInfo : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr const char* PROGRESS_BAR_SUFFIX_TEXT = "XP";

    void SetProgressionModel(ProgressionModelPtr model);
    /// `expireCallback` runs when the season's end (its claim-by time once ended) passes while it shows.
    void SetProgressionEvents(OwnedCallback<> seasonInfoPopupCallback, OwnedCallback<> purchaseBonusCallback,
                              OwnedCallback<> expireCallback);
    void SeasonInfoPopupButtonClicked();
    void SeasonPassPopupClicked();
    ProgressionModelPtr ActiveModel() const { return activeModel; }
    /// The head's own steps of the pass's unlock, played before those of the levels.
    const QList<Ref<ProgressionSequenceActionAnimator>>& UnlockPremiumDefaultAnimators() const {
        return unlockPremiumDefaultAnimators;
    }

protected:
    void Awake() override;

private:
    Routine TogglePropertyFields(bool hasBonus, bool isInBonusLevel);

    AUTHORED_REF(TextItem, seasonTitle);
    AUTHORED_REF(TextItem, levelText);
    AUTHORED_REF(TextItem, xpText);
    AUTHORED_REF(ComplexMeter, progressBar);
    AUTHORED_REF(Button, seasonInfoPopupButton);
    AUTHORED_REF(Button, seasonPassPopupButton);
    AUTHORED_REF(RawImage, progressionImage);
    AUTHORED_REF(TextureFetchAsync, textureFetchAsync);
    AUTHORED_REF(TimerView, timerView);
    /// What the timer writes to; it reads so when there is nothing to count down.
    AUTHORED_REF(TextItem, timerText);
    AUTHORED_REF(SceneObject, levelInfoRoot);
    AUTHORED_REF(SceneObject, bonusLevelUpsellRoot);
    AUTHORED_LIST(Fields::ObjectTogglePropertyField, bonusObjectToggles);
    AUTHORED_LIST(Fields::SpriteTogglePropertyField, bonusSpriteToggles);
    AUTHORED_LIST(Fields::TextMaterialTogglePropertyField, bonusTextMaterialToggles);
    AUTHORED_LIST(Fields::ObjectTogglePropertyField, bonusLevelToggles);
    AUTHORED_LIST(ProgressionSequenceActionAnimator, unlockPremiumDefaultAnimators);

    ProgressionModelPtr activeModel;
    OwnedCallback<> seasonInfoPopupClicked;
    OwnedCallback<> passedSeasonPassPurchasePopupCallback;
};

} // namespace Vexlin::Progression
