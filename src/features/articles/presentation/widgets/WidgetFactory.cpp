/*
 * Builds the widgets of an article's body from their records. CreateWidget compares the record's
 * type string and calls the matching typed method, which names a controller, a model class and a
 * template and leaves the work to Create. Create instantiates the template under the parent and
 * passes the new controller a model built from the record's data. A new kind of widget therefore
 * needs a template, a typed method and a branch in CreateWidget.
 */
#include "features/articles/presentation/widgets/WidgetFactory.h"

#include "core/logging/VELog.h"
#include "features/articles/presentation/widgets/ClaimableWidgetController.h"
#include "features/articles/presentation/widgets/CollectibleShowcaseWidgetController.h"
#include "features/articles/presentation/widgets/ImageWidgetController.h"
#include "features/articles/presentation/widgets/LinkWidgetController.h"
#include "features/articles/presentation/widgets/TextWidgetController.h"
#include "features/articles/presentation/widgets/VideoWidgetController.h"

namespace Vexlin::Articles {

// T and TModel have to belong together. The controllers cast the model they receive to their own
// kind and get null on a mismatch, which shows as an empty text or a hidden link rather than as an
// error.
template <class T, class TModel>
Ref<T> WidgetFactory::Create(const ObjectTemplate& widgetTemplate, const WidgetModel& model,
                             const Ref<QObject>& parent) {
    const Ref<T> widget = widgetTemplate.Instantiate<T>(parent);
    // A template that yields no T gives a null Ref, which is passed on to the caller without a log
    // entry.
    if (widget) {
        widget->Initialize(std::make_shared<TModel>(model.GetWidgetData()));
    }
    return widget;
}

Ref<WidgetController> WidgetFactory::CreateWidget(const WidgetModel& widgetModel, const Ref<QObject>& parent,
                                                  const Ref<QObject>& parentScrollView) {
    // The type is matched by exact comparison, one kind after another, and the first match
    // returns.
    const QString type = widgetModel.WidgetType();
    if (type == WidgetTypes::Text) {
        return CreateTextWidget(widgetModel, parent);
    }
    if (type == WidgetTypes::Image) {
        return CreateImageWidget(widgetModel, parent);
    }
    if (type == WidgetTypes::Link) {
        return CreateLinkWidget(widgetModel, parent);
    }
    if (type == WidgetTypes::Collectible) {
        return CreateCollectibleShowcaseWidget(widgetModel, parent, parentScrollView);
    }
    if (type == WidgetTypes::Video) {
        return CreateVideoWidget(widgetModel, parent);
    }
    if (type == WidgetTypes::Claimable) {
        return CreateClaimableWidget(widgetModel, parent);
    }
    // The article can go on without this widget, but the caller has to expect null.
    VELog::LogError("Unrecognized Widget Type " + type);
    return nullptr;
}

Ref<TextWidgetController> WidgetFactory::CreateTextWidget(const WidgetModel& model,
                                                          const Ref<QObject>& parent) {
    return Create<TextWidgetController, TextWidgetModel>(textWidgetTemplate, model, parent);
}

Ref<ImageWidgetController> WidgetFactory::CreateImageWidget(const WidgetModel& model,
                                                            const Ref<QObject>& parent) {
    return Create<ImageWidgetController, ImageWidgetModel>(imageWidgetTemplate, model, parent);
}

Ref<LinkWidgetController> WidgetFactory::CreateLinkWidget(const WidgetModel& model,
                                                          const Ref<QObject>& parent) {
    return Create<LinkWidgetController, LinkWidgetModel>(linkWidgetTemplate, model, parent);
}

Ref<CollectibleShowcaseWidgetController>
WidgetFactory::CreateCollectibleShowcaseWidget(const WidgetModel& model, const Ref<QObject>& parent,
                                               const Ref<QObject>& parentScrollView) {
    const auto widget = Create<CollectibleShowcaseWidgetController, CollectibleShowcaseWidgetModel>(
        collectibleShowcaseWidgetTemplate, model, parent);
    if (widget) {
        // Create has already run Initialize by now, so the strip's Initialize cannot count on the
        // vertical scroll view being set.
        widget->SetVerticalScrollView(parentScrollView);
    }
    return widget;
}

Ref<VideoWidgetController> WidgetFactory::CreateVideoWidget(const WidgetModel& model,
                                                            const Ref<QObject>& parent) {
    return Create<VideoWidgetController, VideoWidgetModel>(videoWidgetTemplate, model, parent);
}

Ref<ClaimableWidgetController> WidgetFactory::CreateClaimableWidget(const WidgetModel& model,
                                                                    const Ref<QObject>& parent) {
    return Create<ClaimableWidgetController, ClaimableWidgetModel>(claimableWidgetTemplate, model, parent);
}

bool WidgetFactory::DestroyWidget(const Ref<WidgetController>& widget) {
    if (!widget) {
        return false;
    }
    // The object that carries the controller is destroyed, not just the controller, so what hangs
    // below it in the article goes as well. True means that a widget was given, not that the
    // removal was checked.
    Destroy(Ref<QObject>(widget->Object().Get()));
    return true;
}

} // namespace Vexlin::Articles
