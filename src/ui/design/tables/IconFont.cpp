#include "ui/design/tables/IconFont.h"

#include "core/logging/VELog.h"
#include "engine/rendering/SpriteSheet.h"
#include "engine/typography/Fonts.h"

#include <QPainter>

namespace Vexlin::IconFont {
namespace {

/// The font's 24-step grid times a power of two, so that straight edges stay sharp in every mipmap.
constexpr int Edge = 192;

QImage Paint(const QString& character) {
    QImage image(Edge, Edge, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(Fonts::Icons(Edge));
    painter.setPen(Qt::white);
    painter.drawText(0, Edge, character);
    return image;
}

} // namespace

TexturePtr Glyph(const QString& name) {
    static QHash<QString, std::weak_ptr<Texture>> painted;
    if (TexturePtr shared = painted.value(name).lock(); shared || name.isEmpty()) {
        return shared;
    }
    const QString character = Fonts::IconCharacter(name);
    if (character.isEmpty()) {
        VELog::LogError(QString("The font \"%1\" has no icon \"%2\"").arg(Fonts::IconFamily, name));
        return nullptr;
    }
    const TexturePtr texture = Texture::FromImage(Paint(character));
    texture->SetWrapMode(TextureWrapMode::Clamp);
    // Drawn from the page that the boxes' white is on, an icon goes into one batch with the boxes around it.
    SpriteSheet::Share(texture);
    painted.insert(name, texture);
    return texture;
}

} // namespace Vexlin::IconFont
