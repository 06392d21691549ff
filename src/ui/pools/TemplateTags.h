#pragma once

#include "engine/objects/ObjectTemplate.h"

#include <QHash>

namespace Vexlin {

/// The pool tags of object templates: each template is numbered, from 1, the first time it is asked for, so
/// that a pool of copies hands back only copies of the template that a caller wants.
class TemplateTags {
public:
    int Of(const ObjectTemplate& objectTemplate) {
        const auto found = tags.constFind(objectTemplate);
        if (found != tags.cend()) {
            return *found;
        }
        const int tag = int(tags.size()) + 1;
        tags.insert(objectTemplate, tag);
        return tag;
    }

private:
    QHash<ObjectTemplate, int> tags;
};

} // namespace Vexlin
