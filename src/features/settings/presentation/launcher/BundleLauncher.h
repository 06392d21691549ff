#pragma once

#include "core/config/GameConfig.h"
#include "engine/objects/Component.h"

namespace Vexlin {
class Button;
class CanvasGroup;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Settings {

/// The edition of that name, as a layout writes it ("Halcyra"); Unknown for any other text.
GameConfig::AppName AppNamed(const QString& name);

/// One edition's button on the launcher.
class BundleLauncherItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float DISABLED_ALPHA = 0.5F;

    using Component::Component;

    /// The edition was chosen.
    Event<GameConfig::AppName> LauncherItemSelected;

    void ButtonClicked() { LauncherItemSelected.Raise(AppNamed(appName)); }
    /// For an edition in which the user has no profile.
    void DisableItem();

protected:
    void Awake() override;

private:
    /// The edition that the button reports, by name.
    AUTHORED(QString, appName);
    AUTHORED_REF(Button, button);
    AUTHORED_REQUIRED(CanvasGroup, canvasGroup);
};

/// An entry of the launcher: the edition and its button, which a layout may lack.
class AppBundleLauncherItem : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    GameConfig::AppName App() const { return AppNamed(app); }
    Ref<BundleLauncherItem> Item() const;

private:
    /// The edition, by name.
    AUTHORED(QString, app);
    AUTHORED_REF(BundleLauncherItem, item);
};

/// The launcher's buttons and the user's name.
class BundleLauncherView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<GameConfig::AppName> LauncherItemSelected;

    void SetUsername(const QString& username);
    void DisableLauncherItem(GameConfig::AppName appName);

protected:
    void Awake() override;

private:
    void OnLauncherItemSelected(GameConfig::AppName appName) { LauncherItemSelected.Raise(appName); }

    AUTHORED_LIST(AppBundleLauncherItem, bundleLauncherItems);
    AUTHORED_REF(TextItem, usernameText);
};

/// The screen of the host edition from which the user moves to the other editions in which they have a
/// profile.
class BundleLauncherController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Task<> FetchAssociatedProfileAsync();
    Task<> OnLauncherItemSelected(GameConfig::AppName appName);

protected:
    void Awake() override;

private:
    AUTHORED_REF(BundleLauncherView, bundleLauncherView);
};

} // namespace Vexlin::Settings
