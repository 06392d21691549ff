#pragma once

#include "sandbox/catalogue/Catalogue.h"

#include <QImage>

namespace Vexlin::Sandbox::Art {

/// The picture that a file of a folder under "images/" shows; a null image when there is no such file.
QImage DrawPicture(const Catalogue& catalogue, const QString& folder, const QString& file);

} // namespace Vexlin::Sandbox::Art
