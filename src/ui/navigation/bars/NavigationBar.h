#pragma once

#include "engine/objects/Component.h"
#include "ui/navigation/UrlBuilder.h"

#include <functional>
#include <map>

namespace Vexlin {

class ButtonPresenter;
class PressOutsideHandler;
class RectTransform;
class TransitionEnhanceable;
class LayoutTemplateData;

/// The bottom bar: home, store and collection, and a button that opens a panel of the further features. Each
/// opens its screen on a cleared stack; the bar lights the button whose feature the current screen belongs
/// to.
class NavigationBar : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// What a button opens, built at the press.
    using ScreenFunction = OwnedCallback<std::shared_ptr<LayoutTemplateData>()>;

    /// The button that the highlight is on, by its main scene; empty for none.
    QString ActiveSceneName() const { return activeSceneName; }
    bool IsExpanded() const { return expandedVisible; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    struct Row {
        Ref<ButtonPresenter> button;
        QStringList featureKeys;
        QString mainScene;
        ScreenFunction screen;
        QStringList subFeatureScenes;
        bool isExpanded = false;
        bool guestGated = false;
        QString transitionIn;
        QString analyticsEvent;
    };
    struct Placement {
        Ref<ButtonPresenter> button;
        bool isExpanded = false;
    };

    QList<Row> Rows() const;
    void InitButton(const Row& row);
    Task<> Press(Row row);
    Task<> RefreshHighlightNextFrame();
    void HandleNavigationInTheMiddle(const UrlBuilderPtr& url);
    void HandleFinishedNavigating(const UrlBuilderPtr& url);
    void ComputeActiveScene();
    void RefreshHighlight();
    void PlaceIndicatorUnder(const Ref<ButtonPresenter>& button);
    void SetExpanded(bool open);
    void ToggleExpanded();
    void OnPressOutside();
    void OnVisibilityChanged(bool visible);
    void UpdateMoreButton();

    /// Without it the bar stays as it is when navigation shows or hides it.
    AUTHORED_REF(TransitionEnhanceable, visibilityEnahanceable);
    AUTHORED_REQUIRED(SceneObject, coreSelectionIndicator);
    AUTHORED_REQUIRED(ButtonPresenter, homeButton);
    AUTHORED_REF(ButtonPresenter, storeButton);
    AUTHORED_REF(ButtonPresenter, collectionButton);
    AUTHORED_REQUIRED(ButtonPresenter, moreButton);
    AUTHORED_REQUIRED(TransitionEnhanceable, expansionEnahanceable);
    AUTHORED_REQUIRED(PressOutsideHandler, pressOutsideHandler);
    AUTHORED_REF(ButtonPresenter, contestButton);
    AUTHORED_REF(ButtonPresenter, tradeButton);
    AUTHORED_REF(ButtonPresenter, craftingButton);
    AUTHORED_REF(ButtonPresenter, setsButton);
    AUTHORED_REF(ButtonPresenter, questButton);
    AUTHORED_REF(ButtonPresenter, missionsButton);
    AUTHORED_REF(ButtonPresenter, eventsButton);

    std::map<QString, Placement> sceneButtonMap;
    std::map<QString, QString> featureMap;
    QString activeSceneName;
    bool expandedVisible = false;
    Ref<ButtonPresenter> processingButton;
    double processingTime = 0;
};

} // namespace Vexlin
