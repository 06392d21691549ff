#pragma once

#include <QFont>
#include <QString>

/// The two typefaces of the app: Inter for words, and the Material icon font for symbols.
namespace Vexlin::Fonts {

inline constexpr auto TextFamily = "Inter";
inline constexpr auto IconFamily = "Material Icons";
inline constexpr int DefaultSize = 44;

QFont Text(int pixelSize = DefaultSize);
QFont Icons(int pixelSize = DefaultSize);

/// One copy of each font that texts are laid out in, for the main thread. Texts of one style then share a
/// font: the layouts remembered for a text recognise it at once, where two equal fonts made apart are
/// compared field by field, and Qt looks up its faces for the font once.
QFont Shared(const QFont& font);

/// The character of the icon font that has this name ("lock", "swap_horiz"); empty if there is none.
QString IconCharacter(const QString& name);

} // namespace Vexlin::Fonts
