#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Routine.h"
#include "features/mysterybox/data/MysteryBoxModels.h"

#include <functional>

namespace Vexlin {
class Button;
class ComplexMeter;
class EnhanceablePanel;
class TextItem;
class TextureFetchAsync;
} // namespace Vexlin

namespace Vexlin::MysteryBox {

/// One variant row: its name and how many of its cards the user owns.
class MysteryBoxVariantView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Init(const MysteryBoxDetailVariantsModel& variant);
    void SetTitle(const QString& text);
    void SetMeter(int ownedCount, int maxCount);
    /// Shows or hides the control that expands the entry.
    void ViewAllVariants(bool shown);

protected:
    void Awake() override { ViewAllVariants(false); }

private:
    AUTHORED_REF(TextItem, title);
    AUTHORED_REQUIRED(ComplexMeter, complexMeter);
    AUTHORED_REQUIRED(SceneObject, viewAllVariantsButton);
};

/// A set the box can hold from: its name, picture and description, and its best-completed variant.
class MysteryBoxSetView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const MysteryBoxDetailSummaryModel& summary);
    void InitTopVariant(const MysteryBoxDetailVariantsModel& topVariantModel, bool hasMultipleVariants);
    void SetTitle(const QString& text);
    void SetImage(const QString& url);
    void SetDescription(const QString& text);
    void SetNewProductFlag(bool shown);
    Ref<MysteryBoxVariantView> TopVariant() const;

    Event<> OnSelect;

protected:
    void Awake() override;

private:
    AUTHORED_REF(TextItem, title);
    AUTHORED_REQUIRED(TextureFetchAsync, textureFetch);
    AUTHORED_REF(TextItem, description);
    AUTHORED_REQUIRED(Button, button);
    AUTHORED_REQUIRED(SceneObject, newProductFlag);
    AUTHORED_REQUIRED(MysteryBoxVariantView, topVariant);
    AUTHORED_REQUIRED(TextItem, noVariantsText);
};

/// One set entry of the popup: the set, its best variant, and, once expanded, the rest of its variants.
class MysteryBoxDetailController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const MysteryBoxDetailSummaryModel& summary);
    void InitCallback(OwnedCallback<> callback) { onSelect = std::move(callback); }
    void ViewAllVariants();
    void ClearAllVariants();

    /// The variants, best completed first.
    const QList<MysteryBoxDetailVariantsModel>& VariantsList() const { return variantsList; }

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(MysteryBoxSetView, setView);
    /// Expands the entry to every variant; an entry may come without one.
    AUTHORED_REF(EnhanceablePanel, enhanceablePanel);
    AUTHORED_TEMPLATE(variantTemplate);
    AUTHORED_REF(SceneObject, variantAttach);

    QList<Ref<MysteryBoxVariantView>> variantCells;
    QList<MysteryBoxDetailVariantsModel> variantsList;
    OwnedCallback<> onSelect;
};

/// Tells when the next box can be claimed, counting down, and what it can hold: one entry per set.
class MysteryBoxPopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Makes the popup from its template over the screens and fills it; none without the popup layer.
    static Ref<MysteryBoxPopup> Show(const QString& spotlightTitle, DateTime nextClaimableTime,
                                     MysteryBoxDetailModelPtr nextMysteryBoxDetails);

    void Initialize(const QString& spotlightTitle, DateTime nextClaimableTime,
                    const MysteryBoxDetailModelPtr& nextMysteryBoxDetails);
    void OpenSet(const MysteryBoxDetailSummaryModel& summary);
    void Close();
    void OnExit();

    OwnedCallback<> exitEvent;

protected:
    void Awake() override;

private:
    Routine Countdown(DateTime nextClaimableTime);

    AUTHORED_REQUIRED(TextItem, countdownTimer);
    /// What goes with the countdown's text, such as its icon; hidden with it.
    AUTHORED_REQUIRED(SceneObject, countdownRoot);
    AUTHORED_REF(TextItem, title);
    AUTHORED_REF(TextItem, description);
    AUTHORED_REF(TextItem, disclaimerText);
    AUTHORED_TEMPLATE(setDetailEntry);
    AUTHORED_REF(SceneObject, entryAttach);
    AUTHORED_REQUIRED(SceneObject, noSetsFound);
    AUTHORED_REQUIRED(Button, exitButton);

    Routine countdown;
};

} // namespace Vexlin::MysteryBox
