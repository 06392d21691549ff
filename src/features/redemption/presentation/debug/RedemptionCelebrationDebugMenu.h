#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Cancellation.h"
#include "ui/debug/IDebugMenu.h"
#include "ui/fields/PropertyFieldModel.h"

namespace Vexlin {
class Button;
class SliderPresenter;
class TextItem;
class ToggleButtonPresenter;
} // namespace Vexlin

namespace Vexlin::Redemption {

/// One theme that the celebration page can play its sample in, by the key of its flow.
class RedemptionCelebrationDebugThemeData : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    const QString& Key() const { return key; }
    /// The theme's model; none for the default flow.
    virtual std::shared_ptr<Fields::IPropertyFieldWrapper> Theme() const;

private:
    AUTHORED(QString, key, "default");
};

/// A campaign's theme, with the tier its claim reaches out of how many.
class RedemptionCelebrationDebugThemeData_Campaign : public RedemptionCelebrationDebugThemeData {
    Q_OBJECT
    QML_ELEMENT

public:
    using RedemptionCelebrationDebugThemeData::RedemptionCelebrationDebugThemeData;

    std::shared_ptr<Fields::IPropertyFieldWrapper> Theme() const override;

private:
    AUTHORED(QString, imageUrl);
    AUTHORED(int, currentTier, 1);
    AUTHORED(int, tierCount, 3);
};

/// Steps through the themes; its label names the one chosen.
class RedemptionCelebrationDebugTheme : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Null when no theme is authored.
    const RedemptionCelebrationDebugThemeData* Current() const;
    void Next();

protected:
    void Awake() override;

private:
    void Show();

    AUTHORED_REQUIRED(Button, nextButton);
    AUTHORED_REQUIRED(TextItem, label);
    AUTHORED_LIST(RedemptionCelebrationDebugThemeData, themes);
    int index = 0;
};

/// A part of the sample that a switch takes in or leaves out, with an amount where it has one; the coins of
/// the sample are one.
class RedemptionCelebrationDebugPart : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    bool IsIncluded() const { return included; }
    /// The slider's value as a whole number, or 1 without a slider.
    int Amount() const;

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(ToggleButtonPresenter, toggle);
    bool included = false;
    AUTHORED_REF(SliderPresenter, slider);
    AUTHORED(int, minAmount, 1);
    AUTHORED(int, maxAmount, 5);
    AUTHORED(int, startAmount, 1);
};

/// The cards of the sample, taken from those the user collected last.
class RedemptionCelebrationDebugContainer : public RedemptionCelebrationDebugPart {
    Q_OBJECT
    QML_ELEMENT

public:
    using RedemptionCelebrationDebugPart::RedemptionCelebrationDebugPart;
};

/// Set tokens for the set of the first card.
class RedemptionCelebrationDebugSetToken : public RedemptionCelebrationDebugPart {
    Q_OBJECT
    QML_ELEMENT

public:
    using RedemptionCelebrationDebugPart::RedemptionCelebrationDebugPart;
};

/// The set-progress summary over the sample's cards.
class RedemptionCelebrationDebugSetProgress : public RedemptionCelebrationDebugPart {
    Q_OBJECT
    QML_ELEMENT

public:
    using RedemptionCelebrationDebugPart::RedemptionCelebrationDebugPart;
};

/// A trait that a card must have to be shown as upgraded.
class RedemptionCelebrationDebugUpgradeTrait : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Trait { Upgradable, FullyUpgraded };
    Q_ENUM(Trait)

    using QObject::QObject;

    /// True while the trait's switch is off, and for a card that has the trait.
    bool Admits(const Collectibles::CollectibleModel& card) const;
    void Listen();

private:
    AUTHORED(Trait, trait, Trait::Upgradable);
    AUTHORED_REQUIRED(ToggleButtonPresenter, toggle);
    bool required = false;
};

/// The upgrade step, over the sample's cards that have every trait switched on.
class RedemptionCelebrationDebugUpgrade : public RedemptionCelebrationDebugPart {
    Q_OBJECT
    QML_ELEMENT

public:
    using RedemptionCelebrationDebugPart::RedemptionCelebrationDebugPart;

    QList<Collectibles::CollectibleModelPtr>
    Upgradables(const QList<Collectibles::CollectibleModelPtr>& cards) const;

protected:
    void Awake() override;

private:
    AUTHORED_LIST(RedemptionCelebrationDebugUpgradeTrait, traits);
};

/// The developers' page of reward celebrations: plays a sample claim made of the parts switched on, in the
/// theme chosen, with the user's latest cards.
class RedemptionCelebrationDebugMenu : public Component, public IDebugMenu {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int MaxCards = 5;

    using Component::Component;

    Task<> Play();

protected:
    void Awake() override;

private:
    Task<QList<Collectibles::CollectibleModelPtr>> LatestCards(CancellationToken token);

    AUTHORED_REQUIRED(Button, playButton);
    AUTHORED_REQUIRED(TextItem, status);
    AUTHORED_REQUIRED(RedemptionCelebrationDebugTheme, theme);
    AUTHORED_REQUIRED(RedemptionCelebrationDebugContainer, container);
    AUTHORED_REQUIRED(RedemptionCelebrationDebugSetToken, setToken);
    AUTHORED_REQUIRED(RedemptionCelebrationDebugSetProgress, setProgress);
    AUTHORED_REQUIRED(RedemptionCelebrationDebugUpgrade, upgrade);
    AUTHORED_REQUIRED(RedemptionCelebrationDebugPart, coins);
    /// The page's look, which would cover the celebration.
    AUTHORED_REF(SceneObject, hiddenWhilePlaying);
    CancellationSource playing;
};

} // namespace Vexlin::Redemption
