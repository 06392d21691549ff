#pragma once

#include "engine/objects/Component.h"
#include "features/articles/data/ArticleModel.h"

namespace Vexlin {
class TextureFetchAsync;
}

namespace Vexlin::Articles {

/// An article's header picture: the square one when there is one, else the wide one, else a plain look.
class ArticleHeader : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const ArticleModelPtr& model, bool thumbnail);

private:
    AUTHORED_REQUIRED(SceneObject, noHeaderRoot);
    AUTHORED_REQUIRED(SceneObject, legacyRoot);
    AUTHORED_REQUIRED(TextureFetchAsync, legacyFetcher);
    AUTHORED_REQUIRED(SceneObject, headerRoot);
    AUTHORED_REQUIRED(TextureFetchAsync, headerFetcher);
};

} // namespace Vexlin::Articles
