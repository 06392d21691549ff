#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {
class Animator;
class Graphic;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Collectibles {

/// The values of one variant: texts, colours and animation triggers, which its views pick by index.
class CollectibleVariantSettingsData : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QStringList, text);
    AUTHORED(QList<QColor>, colors);
    AUTHORED(QStringList, animationTriggers);
};

/// A part of an object that takes one value of a variant. The kinds below each take one sort of value.
class CollectibleVariantView : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Component::Component;

    virtual void Init(const CollectibleVariantSettingsData& /*data*/) {}
    virtual void Activate() {}
    virtual void Reset() {}
    virtual void SetVisible(bool /*visible*/) {}
};

/// One variant of an object: the views it drives and their values.
class CollectibleVariantSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    void Init();
    void Activate();
    void Reset();
    void SetVisible(bool visible);

private:
    AUTHORED_LIST(CollectibleVariantView, views);
    AUTHORED_REF(CollectibleVariantSettingsData, data);
};

/// Applies one variant of an object, chosen by a card property, and moves it between its reset and active
/// states.
class CollectibleVariantController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Shows the variant and leaves it in its reset state; the field that picks variants hides the others.
    void Init(const Ref<CollectibleVariantSettings>& settings);
    void Activate();
    void Reset();
    Ref<CollectibleVariantSettings> CurrentSettings() const { return currentSettings; }

private:
    Ref<CollectibleVariantSettings> currentSettings;
};

/// Plays a variant's reset and activation triggers, or keeps the last one asked for until its object shows.
class CollectibleVariantViewAnimator : public CollectibleVariantView {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleVariantView::CollectibleVariantView;

    void Init(const CollectibleVariantSettingsData& data) override;
    void Activate() override { Queue(activateTrigger); }
    void Reset() override { Queue(resetTrigger); }

protected:
    void OnEnable() override;

private:
    void Queue(const QString& trigger);
    void Play();

    AUTHORED_REQUIRED(Animator, animator);
    AUTHORED(int, resetTriggerIndex, 0);
    AUTHORED(int, activateTriggerIndex, 1);

    QString resetTrigger;
    QString activateTrigger;
    QString triggerToExecute;
};

/// Colours graphics with one of the variant's colours.
class CollectibleVariantViewGraphicColor : public CollectibleVariantView {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleVariantView::CollectibleVariantView;

    void Init(const CollectibleVariantSettingsData& data) override;

private:
    AUTHORED_LIST(Graphic, graphics);
    AUTHORED(int, colorIndex, 0);
};

/// Shows its objects while the variant is shown.
class CollectibleVariantViewObjectToggle : public CollectibleVariantView {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleVariantView::CollectibleVariantView;

    void SetVisible(bool visible) override;

private:
    AUTHORED_LIST(SceneObject, objects);
};

/// Writes one of the variant's texts into text fields.
class CollectibleVariantViewText : public CollectibleVariantView {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleVariantView::CollectibleVariantView;

    void Init(const CollectibleVariantSettingsData& data) override;

private:
    AUTHORED_LIST(TextItem, textFields);
    AUTHORED(int, textIndex, 0);
};

} // namespace Vexlin::Collectibles
