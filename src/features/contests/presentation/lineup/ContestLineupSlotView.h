#pragma once

#include "engine/events/Event.h"
#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/text/Color.h"
#include "features/contests/data/ContestInterfaces.h"

#include <functional>

namespace Vexlin {
class Button;
class Graphic;
class ImageView;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Fields {
class SpriteTogglePropertyField;
} // namespace Vexlin::Fields

namespace Vexlin::Collectibles {
class CollectibleController;
class CollectibleCreationData;
} // namespace Vexlin::Collectibles

namespace Vexlin::Contests {

enum class ContestLineupSlotViewState { UNSELECTABLE, SELECTABLE, SELECTED, CLEARABLE, SELECTED_CLEARABLE };

class IContestsService;

using SlotPtr = Ptr<IContestSlotInfo>;

/// One lineup slot: its position's title, the card in it (loaded on demand), its add and clear buttons, the
/// selected mark and, on the last slot shown, how many slots are left out.
class ContestLineupSlotView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<SlotPtr> Selected;
    Event<SlotPtr> ClearClicked;
    Event<SlotPtr, CollectibleModelPtr> CardClicked;

    void Show(SlotPtr slot, ContestLineupSlotViewState state, std::optional<Color> colorTint,
              bool isLastInList, int slotsLeft, OwnedCallback<> moreSlotsCallback);
    void Hide();

    /// The group that several position restrictions share, for one title.
    static std::optional<QString> TryGroupDesignationIDs(const QStringList& list);
    /// The same by abbreviation; `abbreviationOf` gives none for an unknown designation.
    static std::optional<QString> TryGroupDesignationAbbreviations(
        const QStringList& list, const std::function<std::optional<QString>(const QString&)>& abbreviationOf);
    /// The slot's title: its positions' shared abbreviation, or `selectText` for an open selectable slot.
    QString TitleOf(const IContestSlotInfo& slot, bool selectable) const;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Task<> StartCardLoadingAsync(QString cardId);
    void ShowCard(const CollectibleModelPtr& model);
    void HideCard();
    void UpdateClearButtonScale();
    void ShowMoreSlotsOverlayObject(int slotsLeft, bool hasCardAssigned);
    void StopLoading();

    AUTHORED_REF(TextItem, titleText);
    AUTHORED_REQUIRED(ImageView, cardImageView);
    AUTHORED_REF(SceneObject, cardContainer);
    AUTHORED_REF(SceneObject, showOnEmpty);
    AUTHORED_REF(Button, cardButton);
    AUTHORED_REQUIRED(Button, addButton);
    AUTHORED_REQUIRED(Button, clearButton);
    AUTHORED_REF(SceneObject, showOnSelected);
    AUTHORED_REF(SceneObject, showOnMoreSlots);
    AUTHORED_REQUIRED(Fields::SpriteTogglePropertyField, moreSlotsSpriteToggle);
    AUTHORED_REQUIRED(Button, moreSlotsButton);
    AUTHORED_REF(TextItem, moreSlotsText);
    AUTHORED_REQUIRED(Graphic, frameImage);
    AUTHORED_REQUIRED(Graphic, blurImage);
    AUTHORED_REF(SceneObject, clearButtonScalePanel);
    /// A term.
    AUTHORED(QString, selectText, "Contests/SELECT");
    AUTHORED(QString, moreSlotsTextTemplate, "+{0}");
    AUTHORED(float, clearButtonScaleFactor, 0.1579F);
    AUTHORED(float, maxClearButtonScale, 1.26F);
    /// The clear button's width as designed; the scaling is off unless it is above 0.
    AUTHORED(float, initialClearButtonWidth, 0);

    IContestsService* contestsService = nullptr;
    std::optional<CancellationSource> cancellationTokenSource;
    QString loadingAssignedCardId;
    Ref<Collectibles::CollectibleController> collectibleController;
    bool cardControllerCached = false;
    std::shared_ptr<Collectibles::CollectibleCreationData> collectibleCreationData;
    std::optional<Color> titleColor;
    std::optional<Color> frameColor;
    std::optional<Color> blurColor;
    SlotPtr data;
    OwnedCallback<> moreSlotsCallback;
};

} // namespace Vexlin::Contests
