#pragma once

#include "core/account/AccountEnums.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectTemplate.h"
#include "features/home/data/BulletinModel.h"

#include <functional>

namespace Vexlin {
class ButtonPresenter;
class Image;
class SceneObject;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Home {

/// One row of a list of notices: a title, when it came out, and a button that opens it.
class INotificationItem {
public:
    virtual ~INotificationItem() = default;
    virtual void SetTitle(const QString& title) = 0;
    virtual void SetPublishedLabel(const QString& publishedAtText) = 0;
    virtual void AddViewButtonClicked(const Lifetime& owner, std::function<void()> listener) = 0;
    virtual void RemoveViewButtonClicked(const Lifetime& owner) = 0;
    virtual QString GetNotificationTitle() const = 0;
    virtual QString GetNotificationPostTime() const = 0;
};

/// A list of notices: where its rows come from and go, and the mark of an empty list.
class INotification {
public:
    virtual ~INotification() = default;
    virtual ObjectTemplate* GetClaimItemTemplate() = 0;
    virtual Ref<SceneObject> GetClaimScrollViewContentObject() const = 0;
    virtual void ToggleNoMessagesTextVisibility(bool shouldShow) = 0;
};

/// One row of a list of things to claim: what it is, its picture, its button and how long it lasts.
class IClaimItem {
public:
    virtual ~IClaimItem() = default;
    virtual void SetTitle(const QString& title) = 0;
    virtual void SetButtonText(const QString& buttonText) = 0;
    virtual void SetCountDown(int timer) = 0;
    virtual void ShowMysteryBoxIcon() = 0;
    virtual void ShowFreeCoinsIcon() = 0;
    virtual Ref<TextItem> GetExpirationTimerText() const = 0;
    virtual void AddClaimButtonClicked(const Lifetime& owner, std::function<void()> listener) = 0;
    virtual void RemoveClaimButtonClicked(const Lifetime& owner) = 0;
    virtual Ref<SceneObject> GetRewardIcon() const = 0;
    virtual Ref<SceneObject> GetCoinsIcon() const = 0;
    virtual Ref<SceneObject> GetPackIcon() const = 0;
};

/// What one notice row stands for: its bulletin, its times and the icon of each kind of message.
class NotificationItemModel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    qint64 TimerEnd() const { return timerEnd; }
    void SetTimerEnd(qint64 value) { timerEnd = value; }
    const BulletinModel::Bulletin& Bulletin() const { return bulletin; }
    void SetBulletin(BulletinModel::Bulletin value) { bulletin = std::move(value); }
    const QHash<BulletinEnums::MessageType, Ref<SceneObject>>& IconMappingMessageTypeToObject() const {
        return iconMapping;
    }
    void SetIconMappingMessageTypeToObject(QHash<BulletinEnums::MessageType, Ref<SceneObject>> value) {
        iconMapping = std::move(value);
    }
    qint64 EpochTicks() const { return epochTicks; }
    void SetEpochTicks(qint64 value) { epochTicks = value; }
    qint64 UnixTime() const { return unixTime; }
    void SetUnixTime(qint64 value) { unixTime = value; }
    int Seconds() const { return seconds; }
    void SetSeconds(int value) { seconds = value; }

private:
    qint64 timerEnd = 0;
    BulletinModel::Bulletin bulletin;
    QHash<BulletinEnums::MessageType, Ref<SceneObject>> iconMapping;
    qint64 epochTicks = 0;
    qint64 unixTime = 0;
    int seconds = 0;
};

/// The look of one notice row.
class NotificationItemView : public Component, public INotificationItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void SetTitle(const QString& title) override;
    void SetPublishedLabel(const QString& publishedAtText) override;
    void AddViewButtonClicked(const Lifetime& owner, std::function<void()> listener) override;
    void RemoveViewButtonClicked(const Lifetime& owner) override;
    QString GetNotificationTitle() const override;
    QString GetNotificationPostTime() const override;

private:
    AUTHORED_REF(TextItem, titleText);
    AUTHORED_REF(TextItem, publishedOutText);
    AUTHORED_REQUIRED(ButtonPresenter, viewButton);
};

/// The look of a list of notices.
class NotificationView : public Component, public INotification {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    ObjectTemplate* GetClaimItemTemplate() override { return &notificationItemTemplate; }
    Ref<SceneObject> GetClaimScrollViewContentObject() const override;
    void ToggleNoMessagesTextVisibility(bool shouldShow) override;

private:
    AUTHORED_TEMPLATE(notificationItemTemplate);
    AUTHORED_REQUIRED(SceneObject, notificationScrollViewContentObject);
    AUTHORED_REF(SceneObject, noMessagesText);
};

/// The look of one row of things to claim.
class ClaimItemView : public Component, public IClaimItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void SetTitle(const QString& title) override;
    void SetButtonText(const QString& buttonText) override;
    /// Seconds until it expires; none left hides the expiry.
    void SetCountDown(int timer) override;
    void ShowMysteryBoxIcon() override;
    void ShowFreeCoinsIcon() override;
    Ref<TextItem> GetExpirationTimerText() const override;
    void AddClaimButtonClicked(const Lifetime& owner, std::function<void()> listener) override;
    void RemoveClaimButtonClicked(const Lifetime& owner) override;
    Ref<SceneObject> GetRewardIcon() const override;
    Ref<SceneObject> GetCoinsIcon() const override;
    Ref<SceneObject> GetPackIcon() const override;

    void HideExpirationTimer();
    /// Seconds until the box can be claimed; until then the button waits.
    void SetCountDownForMysteryBox(int timer);
    void ShowPackIcon();

private:
    void ShowTimer(const QString& term, int timer);

    AUTHORED_REF(Image, icon);
    AUTHORED_REF(TextItem, titleText);
    AUTHORED_REF(TextItem, buttonText);
    AUTHORED_REQUIRED(ButtonPresenter, claimButton);
    AUTHORED_REF(SceneObject, rewardIcon);
    AUTHORED_REF(SceneObject, coinsIcon);
    AUTHORED_REF(SceneObject, packIcon);
    AUTHORED_REF(SceneObject, mysteryBoxIcon);
    AUTHORED_REF(SceneObject, freeCoinsIcon);
    AUTHORED_REF(SceneObject, expirationRoot);
    AUTHORED_REF(TextItem, expirationText);
};

} // namespace Vexlin::Home
