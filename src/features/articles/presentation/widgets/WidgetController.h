#pragma once

#include "engine/objects/Component.h"
#include "features/articles/data/WidgetModels.h"

namespace Vexlin::Articles {

/// The base of every widget of an article's body: the detail screen makes one from its template and hands it
/// the model of its record, once.
class WidgetController : public Component {
    Q_OBJECT

public:
    using Component::Component;

    virtual void Initialize(WidgetModelPtr model) = 0;
};

} // namespace Vexlin::Articles
