#pragma once

#include "cards/effects/steps/CollectibleVfxAttribute.h"
#include "engine/objects/ObjectTemplate.h"
#include "engine/rendering/RenderTexture.h"

#include <QHash>
#include <QQmlComponent>
#include <QQmlListProperty>

namespace Vexlin {
class MeshCollider;
class MeshRenderer;
} // namespace Vexlin

namespace Vexlin::Collectibles {

class TouchController;
class TouchPaintView;
class TouchViewSetter;
class VfxAttributeTouchViewControl;

/// The templates of a step's touch views, authored as `touchViewTemplates: [Component { PaintTemplate {} }]`.
QList<ObjectTemplate> TemplatesOf(const QList<QQmlComponent*>& authored);

/// A list of object templates authored in QML.
#define AUTHORED_TEMPLATE_LIST(name)                                                                         \
    Q_PROPERTY(QQmlListProperty<QQmlComponent> name READ Read_##name CONSTANT)                               \
    QQmlListProperty<QQmlComponent> Read_##name() {                                                          \
        return {this, &name};                                                                                \
    }                                                                                                        \
    QList<QQmlComponent*> name

/// The step that makes the renderers of some groups touchable: a collider and a touch controller on each, and
/// paint views made from templates under it, whose mask goes to one effect material. Its reset takes it all
/// down again.
class VfxAttributeTouchPaint : public CollectibleVfxAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleVfxAttribute::CollectibleVfxAttribute;

    void Reset() override;
    void ApplyToPaintMaterial(const RenderTexturePtr& mask);
    int ControllerCount() const { return static_cast<int>(touchLookup.size()); }

protected:
    Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) override;
    void SetupTouchView(const Ref<TouchController>& controller, const Ref<TouchPaintView>& view,
                        const Ref<MeshRenderer>& renderer);
    void ResetTouchView(const Ref<TouchController>& controller, const Ref<TouchPaintView>& view,
                        const Ref<MeshRenderer>& renderer);

private:
    struct Wired {
        Ref<TouchPaintView> view;
        Ref<MeshRenderer> renderer;
    };

    AUTHORED(QList<int>, selectedRenderGroups);
    AUTHORED_TEMPLATE_LIST(touchViewTemplates);
    AUTHORED(Vexlin::Collectibles::VfxGroups::MaterialOptions, selectedMaterialOption,
             MaterialOptions::LocalMaterial);
    AUTHORED(QString, maskMaterialPropertyName, "_Mask");

    QList<Ref<MeshCollider>> meshColliders;
    QHash<Ref<TouchController>, QList<Wired>> touchLookup;
    CollectibleVfxDataPtr groupData;
};

/// Gives scene events of an effect the live views of a touch step.
class TouchViewSetterInfo : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Component::Component;

    virtual void UpdateViewList(const VfxAttributeTouchViewControl* touchViewController) = 0;
    virtual void Cleanup() = 0;
};

/// The paint views of a touch step, for the effect's animations to tune.
class TouchPaintViewSetterInfo : public TouchViewSetterInfo {
    Q_OBJECT
    QML_ELEMENT

public:
    using TouchViewSetterInfo::TouchViewSetterInfo;

    void UpdateViewList(const VfxAttributeTouchViewControl* touchViewController) override;
    void Cleanup() override;
    QList<Ref<TouchPaintView>> GetViews(const VfxAttributeTouchViewControl* touchViewController) const;
    const QList<Ref<TouchPaintView>>& Views() const { return views; }

    Q_INVOKABLE void SetBrushColor(const QColor& color);
    Q_INVOKABLE void SetFillColor(const QColor& color);
    Q_INVOKABLE void SetFillAmount(float value);
    Q_INVOKABLE void FillTexture();

private:
    /// Before the list is first updated, does nothing.
    void ForEachView(const std::function<void(TouchPaintView&)>& apply);

    QList<Ref<TouchPaintView>> views;
    bool isInitalized = false;
};

/// The step that makes the renderers of some groups touchable through touch view setters, which configure
/// paint or spawn views from the effect data; the card's effect interaction switches their input.
class VfxAttributeTouchViewControl : public CollectibleVfxAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    struct Wired {
        Ref<TouchViewSetter> setter;
        Ref<MeshRenderer> renderer;
    };

    using CollectibleVfxAttribute::CollectibleVfxAttribute;

    void Reset() override;
    void EnableInteraction(DisplayableItems::InteractionLayer layer, bool enable) override;
    const QHash<Ref<TouchController>, QList<Wired>>& TouchLookup() const { return touchLookup; }

protected:
    Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) override;

private:
    AUTHORED(QList<int>, selectedRenderGroups);
    AUTHORED_TEMPLATE_LIST(touchViewTemplates);
    AUTHORED_LIST(TouchViewSetterInfo, setterInfoList);

    QList<Ref<MeshCollider>> meshColliders;
    QHash<Ref<TouchController>, QList<Wired>> touchLookup;
    CollectibleVfxDataPtr groupData;
};

} // namespace Vexlin::Collectibles
