#pragma once

#include "core/localization/TextLookup.h"
#include "core/startup/Singleton.h"
#include "engine/objects/Component.h"
#include "features/campaigns/data/CampaignModels.h"
#include "features/store/presentation/counts/CountPanelData.h"

namespace Vexlin {
class ButtonPresenter;
class ComplexMeter;
class DeepLinkSimpleButton;
class LayoutElement;

class TextItem;
} // namespace Vexlin

namespace Vexlin::Store {
class CollectibleCountPanel;
}

namespace Vexlin::Fields {
class ObjectTogglePropertyField;
}

namespace Vexlin::Campaigns {

using RequirementList = QList<RequirementModelPtr>;

/// The labels of a requirement's deep-link button, by the route it leads to.
class RequirementDeepLinkTextLookup : public DeepLinkTextLookup,
                                      public Singleton<RequirementDeepLinkTextLookup> {
protected:
    StringMap<QString> CreateDictionary() const override;
    QString DefaultValue() const override;
};

/// One requirement: its sentence, a meter, a switch when it is met, a button to where it is met, and the
/// card it tracks.
class RequirementComplexItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Init(const RequirementModelPtr& model, bool allowCollectiblesGrouping,
              const QString& collectiblesCacheTag);
    static Store::CountPanelDataPtr InitCollectible(const RequirementModel& model);

protected:
    void Awake() override;

private:
    void OnDeeplinkClicked(const QString& link);

    AUTHORED_REQUIRED(TextItem, titleText);
    AUTHORED_REQUIRED(DeepLinkSimpleButton, deeplinkButton);
    AUTHORED_REQUIRED(ComplexMeter, complexMeter);
    AUTHORED_REF(Fields::ObjectTogglePropertyField, objectsToggleOnCompleted);
    AUTHORED_REF(Store::CollectibleCountPanel, collectibleCountPanel);
    AUTHORED_REF(SceneObject, collectibleContainerObject);
};

/// The requirements as rows of one count panel, or as a list of complex items.
class RequirementsCriteriaPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Task<> Show(RequirementList requirements, bool allowCollectiblesGrouping, QString collectiblesCacheTag);
    void Hide() { Object()->SetActive(false); }

    static Store::CountPanelDataPtr CreateCountPanelDataForRequirement(const RequirementModel& model);
    static QList<Store::CountPanelDataPtr> CreateCountPanelDataForRequirements(const RequirementList& models);

protected:
    void OnDestroy() override;

private:
    AUTHORED_REF(Store::CollectibleCountPanel, collectibleCountPanel);
    AUTHORED_REF(SceneObject, requirementsAttachPoint);
    AUTHORED_TEMPLATE(requirementTemplate);

    RequirementList requirementModels;
    QList<Ref<RequirementComplexItem>> requirementItems;
};

/// A threshold tier's requirements: steps of one count, the last the highest, on one meter.
class RequirementsThresholdPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int MinThresholdSize = 2;
    static constexpr int MaxThresholdSize = 5;
    static constexpr float NormalPanelSize = 250;
    static constexpr float ExpandedPanelSize = 450;

    using Component::Component;

    void Show(const RequirementList& requirements, bool allowCollectiblesGrouping,
              const QString& collectiblesCacheTag);
    void Hide() { Object()->SetActive(false); }

protected:
    void OnDestroy() override;

private:
    AUTHORED_REQUIRED(ComplexMeter, progressMeter);
    AUTHORED_REQUIRED(Store::CollectibleCountPanel, collectibleCountPanel);
    AUTHORED_REQUIRED(LayoutElement, thresholdPanel);
};

/// An objective's requirements, in the list or in the threshold form.
class RequirementsPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// A panel rebuilt with `refresh` keeps `lastHeight` until its rows are in.
    void Init(RequirementList requirements, bool isThreshold, bool allowCollectiblesGrouping,
              QString collectiblesCacheTag, bool refresh, float lastHeight);
    void SetMinHeight(float height);
    float Height() const;

private:
    Task<> InitAsync(RequirementList requirements, bool isThreshold, bool allowCollectiblesGrouping,
                     QString collectiblesCacheTag, bool refresh, float lastHeight);

    AUTHORED_REQUIRED(RequirementsCriteriaPanel, requirementsCriteriaPanel);
    AUTHORED_REQUIRED(RequirementsThresholdPanel, requirementsThresholdPanel);
    AUTHORED_REF(LayoutElement, layoutElement);
};

/// A line with a progress text, a meter, and a claim or restart button.
class ObjectiveProgressPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<> OnClaimAction;
    Event<> OnRestartAction;

    void Configure(const QString& progressMessage, Progress progress, bool claimable,
                   const JourneyModel& journeyModel);
    void ToggleDivider(bool visible) { objectivesDividerObject.SetActive(visible); }
    Ref<ButtonPresenter> ObjectiveProgressClaimButton() const;

protected:
    void Awake() override;

private:
    void OnPressed();

    AUTHORED_REQUIRED(TextItem, objectiveProgressText);
    AUTHORED_REQUIRED(ComplexMeter, objectiveProgressMeter);
    AUTHORED_REQUIRED(SceneObject, objectiveProgressButtonRoot);
    AUTHORED_REQUIRED(ButtonPresenter, objectiveProgressButton);
    AUTHORED_REF(SceneObject, objectivesDividerObject);

    bool restartable = false;
};

} // namespace Vexlin::Campaigns
