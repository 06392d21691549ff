#pragma once

#include <QStringList>

#include <functional>

namespace Vexlin::Store {

/// What the store's records and services need of features above them; `app/` fills these in.
struct StorePorts {
    /// The tags of the signed-in user's profile, which decide who may see a product.
    static inline std::function<QStringList()> CurrentUserTags;
};

} // namespace Vexlin::Store
