#pragma once

#include "engine/animation/Ease.h"
#include "engine/tasks/Routine.h"
#include "ui/directors/DirectorSetSequence.h"

#include <optional>

namespace Vexlin {
class TextItem;
} // namespace Vexlin

namespace Vexlin::Redemption {

/// The coins and gems of a claim, each with its own group of timelines when there are any.
class CurrencyCelebrationData : public DirectorSetSequenceData {
public:
    CurrencyCelebrationData(int coins, int gems, const QString& theme);

    int Coins() const { return coins; }
    int Gems() const { return gems; }

private:
    int coins = 0;
    int gems = 0;
};

/// How an amount counts up on screen.
class CurrencyAnimatedData : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /// In seconds.
    AUTHORED(float, duration, 1);
    AUTHORED(Vexlin::Ease::Type, easing, Ease::Type::Linear);
    AUTHORED(int, startValue, 0);
};

/// The amount of one currency in its scene. The group's timeline starts the count-up.
class CurrencyCelebrationView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void SetAmount(int amount);
    int Amount() const { return currecyAmount; }
    /// Counts from the authored start value up to the amount.
    Q_INVOKABLE void AnimateAmount();
    void SetCurrentAmount();

private:
    AUTHORED_REQUIRED(TextItem, amountText);
    AUTHORED_REF(CurrencyAnimatedData, currencyAnimationValues);

    int currecyAmount = 0;
    int currentCurrencyAmount = 0;
    Routine counting;
};

/// Shows the coins of a claim and then its gems: each group moves the camera in, opens its background and
/// plays its main timeline; as that ends, or at a tap, it closes, and the next group follows once both of
/// its closing timelines have finished.
class CurrencyCelebrationSequence : public DirectorSetSequence {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto DIRECTOR_SET_KEY = "Play";
    static constexpr auto COIN_GROUP_KEY = "Coin";
    static constexpr auto GEM_GROUP_KEY = "Gem";
    static constexpr auto BG_OPEN_KEY = "BGOpen";
    static constexpr auto BG_CLOSE_KEY = "BGClose";
    static constexpr auto CAMERA_IN_KEY = "CamIn";
    static constexpr auto CAMERA_OUT_KEY = "CamOut";

    using DirectorSetSequence::DirectorSetSequence;

    void Init(const DirectorSetSequenceData& data, OwnedCallback<> completeCb,
              OwnedCallback<> iterateCb) override;
    void Reset() override;
    void Play() override;
    /// Closes the group that plays.
    void Skip() override;
    /// One closing timeline has finished.
    void EndSkip();

    /// The group that plays, or none.
    QString CurrentGroup() const;

protected:
    void ViewAdded(const Ref<SceneObject>& view, const QString& groupKey, const QString& setKey) override;

private:
    void PlayNext();
    void PlaySet(const QString& groupKey, const QString& setKey, OwnedCallback<> callback = {});

    AUTHORED(QStringList, groupOrder, QStringList{COIN_GROUP_KEY, GEM_GROUP_KEY});

    int sequenceIndex = 0;
    int skipCount = 0;
    std::optional<CurrencyCelebrationData> currencyData;
};

} // namespace Vexlin::Redemption
