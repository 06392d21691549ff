#pragma once

#include "engine/rendering/Texture.h"
#include "engine/tasks/Cancellation.h"
#include "features/customization/data/CustomizationDefinition.h"
#include "features/redemption/data/RedemptionResponseData.h"
#include "ui/directors/DirectorSetSequence.h"
#include "ui/directors/DirectorTimelineEvent.h"
#include "ui/loading/LoadingGuard.h"

#include <QHash>
#include <QUrl>

#include <optional>

namespace Vexlin {
class Renderer;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Redemption {

/// The customizations a claim unlocked, by type, and the look to show them in. Only avatars are shown.
class CustomizationCelebrationData : public DirectorSetSequenceData {
public:
    static constexpr auto AVATAR_TYPE = "avatar";

    CustomizationCelebrationData(std::optional<CustomizationUnlockMap> customizations, const QString& theme);

    bool HasAvatars() const;
    /// Empty without avatars.
    QStringList AvatarIds() const;

    const std::optional<CustomizationUnlockMap> Customizations;
};

/// The model that wears the avatar on show: its picture goes on the main renderer and on the optional ones.
class CustomizationCelebrationAvatar : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Without a texture, the model's default one.
    void SetTexture(TexturePtr texture);
    void SetToDefaultTexture();
    TexturePtr DefaultTexture();

private:
    void ApplyTexture(const Ref<Renderer>& renderer, const TexturePtr& texture) const;

    AUTHORED_REF(Renderer, meshRenderer);
    AUTHORED(QUrl, defaultTexture);
    /// The material of each renderer that takes the picture.
    AUTHORED(int, materialIndex, 0);
    AUTHORED_LIST(Renderer, optionMeshRenderers);

    TexturePtr loadedDefault;
};

/// The panel that names the avatar on show.
class CustomizationCelebrationInfoView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void SetTitle(const QString& text);

private:
    AUTHORED_REQUIRED(TextItem, title);
};

/// Shows the avatars a claim unlocked, one after another, on an authored model: the background opens, each
/// avatar comes in with its name, a tap sends it away and brings the next, and after the last the
/// background closes. The pictures are downloaded first, under the full-screen loading overlay.
class CustomizationCelebrationSequence : public DirectorSetSequence {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class SequenceState {
        None = 0,
        Init = 1,
        SetupCustomization = 2,
        OpenCustomization = 3,
        CloseCustomization = 4,
        Exit = 5
    };

    static constexpr auto AVATAR_GROUP_KEY = "Avatar";
    static constexpr auto CAMERA_IN_KEY = "CamIn";
    static constexpr auto CAMERA_OUT_KEY = "CamOut";
    static constexpr auto BG_OPEN_KEY = "BGOpen";
    static constexpr auto BG_CLOSE_KEY = "BGClose";
    static constexpr auto CUSTOMIZATION_SHOW_KEY = "CustomizationShow";
    static constexpr auto CUSTOMIZATION_HIDE_KEY = "CustomizationHide";
    static constexpr auto INFO_SHOW_KEY = "InfoShow";
    static constexpr auto INFO_HIDE_KEY = "InfoHide";
    static constexpr auto CUSTOMIZATION_SHOWN_EVENT_KEY = "CustomizationShown";

    static QStringList CameraKeys() { return {CAMERA_IN_KEY, CAMERA_OUT_KEY}; }
    static QStringList BackgroundKeys() { return {BG_OPEN_KEY, BG_CLOSE_KEY}; }
    static QStringList CustomizationKeys() { return {CUSTOMIZATION_SHOW_KEY, CUSTOMIZATION_HIDE_KEY}; }
    static QStringList InfoKeys() { return {INFO_SHOW_KEY, INFO_HIDE_KEY}; }

    using DirectorSetSequence::DirectorSetSequence;

    /// Keeps the data only when it is a `CustomizationCelebrationData`.
    void Init(const DirectorSetSequenceData& data, OwnedCallback<> completeCb,
              OwnedCallback<> iterateCb) override;
    void Reset() override;
    void Play() override;
    /// The user's tap: finishes an avatar's entrance, sends a shown avatar away, or brings the next at once.
    void Skip() override;

    SequenceState State() const { return state; }
    int CustomizationIndex() const { return customizationIndex; }
    int AvatarCount() const { return int(avatarDefinitions.size()); }
    Ref<CustomizationCelebrationAvatar> Avatar() const { return avatar; }
    Ref<CustomizationCelebrationInfoView> InfoView() const { return infoView; }

protected:
    void ViewAdded(const Ref<SceneObject>& view, const QString& groupKey, const QString& setKey) override;

private:
    void EnterState(SequenceState next);
    Task<> LoadAvatars(CancellationToken run);
    void SetupCustomization();
    void OpenCustomization();
    void CloseCustomization();
    void OnClosingTimelineDone();
    void ShowInfo();
    /// Brings the name in once the shown moment of the entrance is reached.
    DirectorTimelineEventCallback ShownCallback();
    void ReleaseTextures();

    QString CurrentAvatarImageKey() const;
    QString CurrentAvatarName() const;

    SequenceState state = SequenceState::None;
    int customizationIndex = 0;
    int closeCount = 0;
    std::shared_ptr<const CustomizationCelebrationData> customizationData;
    QList<Customization::AvatarDefinitionPtr> avatarDefinitions;
    Ref<CustomizationCelebrationAvatar> avatar;
    Ref<CustomizationCelebrationInfoView> infoView;
    /// By image key; a failed download leaves an empty entry.
    QHash<QString, TexturePtr> avatarTextures;
    QList<CancellationSource> cancellationTokens;
    /// Ends the loading of a run that was reset before it finished.
    CancellationSource runSource;
    LoadingGuard loading;
    Task<> loadingTask;
};

} // namespace Vexlin::Redemption
