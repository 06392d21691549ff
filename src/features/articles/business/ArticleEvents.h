#pragma once

#include "core/events/IEvent.h"
#include "features/articles/data/ArticleModel.h"

namespace Vexlin::Articles {

/// An article changed somewhere in the app: cells that show it draw it again. With `markAllAsRead` every
/// cell marks its article read, and `model` is null.
struct ArticleDataUpdatedEvent : IEvent {
    ArticleDataUpdatedEvent(ArticleModelPtr model, bool markAllAsRead)
        : model(std::move(model)), markAllAsRead(markAllAsRead) {}

    ArticleModelPtr model;
    bool markAllAsRead = false;
};

} // namespace Vexlin::Articles
