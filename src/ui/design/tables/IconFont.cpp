#include "ui/design/tables/IconFont.h"

#include "core/logging/VELog.h"

#include <QFontMetrics>
#include <QPainter>

namespace Vexlin::IconFont {
namespace {

constexpr auto Family = "Material Icons";
/// Six pixels for each step of the font's 24-step grid, so that straight edges stay sharp.
constexpr int Edge = 144;

QFont Font() {
    QFont font(Family);
    font.setPixelSize(Edge);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

/// The font joins the letters of a known name into one square glyph.
bool HasGlyph(const QString& name) {
    return QFontMetrics(Font()).horizontalAdvance(name) == Edge;
}

QImage Paint(const QString& name) {
    QImage image(Edge, Edge, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(Font());
    painter.setPen(Qt::white);
    painter.drawText(0, Edge, name);
    return image;
}

} // namespace

TexturePtr Glyph(const QString& name) {
    static QHash<QString, std::weak_ptr<Texture>> painted;
    if (TexturePtr shared = painted.value(name).lock(); shared || name.isEmpty()) {
        return shared;
    }
    if (!HasGlyph(name)) {
        VELog::LogError(QString("The font \"%1\" has no icon \"%2\"").arg(Family, name));
        return nullptr;
    }
    const TexturePtr texture = Texture::FromImage(Paint(name));
    texture->SetWrapMode(TextureWrapMode::Clamp);
    painted.insert(name, texture);
    return texture;
}

} // namespace Vexlin::IconFont
