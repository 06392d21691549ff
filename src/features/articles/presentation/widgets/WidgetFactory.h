/*
 * Offers one general entry point, CreateWidget, for records of unknown kind, and typed methods for
 * callers that know the kind. Both end in the private Create, so a widget comes back already
 * initialized, or null if its template gave none.
 */
#pragma once

#include "core/startup/MonoBehaviourSingleton.h"
#include "engine/objects/ObjectTemplate.h"
#include "features/articles/presentation/widgets/WidgetController.h"

namespace Vexlin::Articles {

class ClaimableWidgetController;
class CollectibleShowcaseWidgetController;
class ImageWidgetController;
class LinkWidgetController;
class TextWidgetController;
class VideoWidgetController;

/// Makes the controller of an article's widget from the template of its kind.
class WidgetFactory : public MonoBehaviourSingleton<WidgetFactory> {
    Q_OBJECT
    QML_ELEMENT

public:
    using MonoBehaviourSingleton::MonoBehaviourSingleton;

    /// None for a kind that is not known, which is logged.
    Ref<WidgetController> CreateWidget(const WidgetModel& widgetModel, const Ref<QObject>& parent,
                                       const Ref<QObject>& parentScrollView);
    // The typed methods do not look at the record's type. They build the model of their own kind
    // from whatever data it holds, so the caller has to pass a matching record.
    Ref<TextWidgetController> CreateTextWidget(const WidgetModel& model, const Ref<QObject>& parent);
    Ref<ImageWidgetController> CreateImageWidget(const WidgetModel& model, const Ref<QObject>& parent);
    Ref<LinkWidgetController> CreateLinkWidget(const WidgetModel& model, const Ref<QObject>& parent);
    // Takes the article's scroll view as well, since the strip hands vertical drags on to it.
    Ref<CollectibleShowcaseWidgetController>
    CreateCollectibleShowcaseWidget(const WidgetModel& model, const Ref<QObject>& parent,
                                    const Ref<QObject>& parentScrollView);
    Ref<VideoWidgetController> CreateVideoWidget(const WidgetModel& model, const Ref<QObject>& parent);
    Ref<ClaimableWidgetController> CreateClaimableWidget(const WidgetModel& model,
                                                         const Ref<QObject>& parent);
    /// False for none.
    static bool DestroyWidget(const Ref<WidgetController>& widget);

private:
    // Defined in the .cpp, so only code there can instantiate it.
    template <class T, class TModel>
    Ref<T> Create(const ObjectTemplate& widgetTemplate, const WidgetModel& model, const Ref<QObject>& parent);

    // Each template has to carry the controller that its typed method asks for, or that method
    // returns null.
    AUTHORED_TEMPLATE(textWidgetTemplate);
    AUTHORED_TEMPLATE(imageWidgetTemplate);
    AUTHORED_TEMPLATE(linkWidgetTemplate);
    AUTHORED_TEMPLATE(collectibleShowcaseWidgetTemplate);
    AUTHORED_TEMPLATE(videoWidgetTemplate);
    AUTHORED_TEMPLATE(claimableWidgetTemplate);
};

} // namespace Vexlin::Articles
