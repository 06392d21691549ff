#pragma once

#include "sandbox/catalogue/Catalogue.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace Vexlin::Sandbox {

struct Asset {
    QByteArray bytes;
    QByteArray contentType;
};

/// Draws the image or video at a path of the asset host, such as "images/players/card-1_lg.jpg"; nothing
/// when no such asset exists. Throws `std::runtime_error` when it exists but cannot be encoded.
///
/// The same path always gives the same picture and nothing is cached here. Text needs a `QGuiApplication`
/// (the offscreen platform will do); any thread may call.
std::optional<Asset> DrawAsset(const Catalogue& catalogue, const QString& path);

} // namespace Vexlin::Sandbox
