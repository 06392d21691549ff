#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectTemplate.h"
#include "ui/fields/PropertyField.h"

namespace Vexlin {
class Animator;
class Graphic;
class Image;
class LinearLayoutGroup;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Collectibles {

/// One trait badge of an upgraded card: the gem of the trait's rarity, marked when it broke a streak.
class UpgradableBadgeTrait : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// `isNew` for the trait the last upgrade brought.
    void Init(int rarity, bool brokenStreak, bool isNew);

protected:
    void OnEnable() override;

private:
    void PlayAnimation(const QString& trigger);

    AUTHORED_REQUIRED(Image, badgeImage);
    /// By rarity index.
    AUTHORED(QList<QUrl>, badgeIcons);
    AUTHORED_LIST(SceneObject, brokenStreakObjects);
    AUTHORED_REF(Animator, animator);
    AUTHORED(QString, newTrigger);
    AUTHORED(QString, newBreakTrigger);
    AUTHORED(QString, breakTrigger);

    QString enableAnimTrigger;
};

/// The upgrade badge of a card: its level, a badge for each trait it gained, and the marks of a streak, a
/// broken streak and the final level, tinted in the streak's colour.
class UpgradableBadgePanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class TitleFormat { Default = 0, Long = 1, Short = 2 };
    Q_ENUM(TitleFormat)

    using Component::Component;

    /// Shows the card's upgrades, or hides the badge for a card that has none.
    void Init(const std::shared_ptr<const CollectibleModel>& collectible);
    void Init(int levels, const QList<int>& rarityIndexes, bool isFinal, bool isStreak,
              const QString& levelTitle);
    void Show();
    void Hide();
    /// Destroys the badge copies.
    void Reset();
    const QList<Ref<UpgradableBadgeTrait>>& Traits() const { return traits; }
    bool IsShowing() const { return isShowing; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void PlayAnimation(const QString& trigger);
    void SetTint(Color color);

    AUTHORED_REF(TextItem, levelText);
    AUTHORED(TitleFormat, titleFormat, TitleFormat::Default);
    /// A badge, made once for each trait shown, under `traitLayoutGroup`.
    AUTHORED_TEMPLATE(traitTemplate);
    AUTHORED_REF(LinearLayoutGroup, traitLayoutGroup);
    AUTHORED(float, layoutSpacingDefault, 0);
    AUTHORED(float, layoutSpacingFinal, 0);
    AUTHORED(bool, onlyShowCurrentTrait, false);
    AUTHORED_LIST(Graphic, tintObjects);
    AUTHORED(QColor, defaultColor, QColor::fromRgbF(1, 1, 1, 1));
    AUTHORED(QColor, brokenStreakColor, QColor::fromRgbF(0.5F, 0.5F, 0.5F, 1));
    AUTHORED_LIST(SceneObject, streakObjects);
    AUTHORED_LIST(SceneObject, brokenStreakObjects);
    AUTHORED_LIST(SceneObject, finalObjects);
    AUTHORED_REF(Animator, animator);
    AUTHORED(QString, showTrigger);
    AUTHORED(QString, hideTrigger);

    QList<Ref<UpgradableBadgeTrait>> traits;
    bool isShowing = false;
    QString enableAnimTrigger;
};

/// Binds an upgrade badge to the card it is given.
class UpgradableBadgePanelPropertyField : public Fields::PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED_REF(UpgradableBadgePanel, badgePanel);
};

} // namespace Vexlin::Collectibles
