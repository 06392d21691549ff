#include "ui/design/tables/IconFont.h"

#include "core/logging/VELog.h"
#include "engine/rendering/SpriteSheet.h"
#include "engine/tasks/MadeAhead.h"
#include "engine/tasks/Workers.h"
#include "engine/typography/Fonts.h"

#include <QPainter>

#include <cstdlib>
#include <mutex>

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

/// The glyphs that a worker painted before anyone asked for them. Never destroyed, since the program may end
/// while the worker still paints: the pool it runs on waits for it.
MadeAhead<QString, QImage>& Ahead() {
    static auto* const ahead = new MadeAhead<QString, QImage>;
    return *ahead;
}

/// The worker's painting ahead: it holds `glyph` while it paints one, and paints no more once `stopped`.
/// Never destroyed, like the table.
struct Painting {
    std::mutex glyph;
    bool stopped = false;
};

Painting& Worker() {
    static auto* const painting = new Painting;
    return *painting;
}

/// Waits for the glyph that the worker paints now, and lets it paint no more.
void StopPainting() {
    const std::scoped_lock painting(Worker().glyph);
    Worker().stopped = true;
}

// The engine's end waits for its workers before the application goes, and Qt's fonts with it. exit() passes
// over the engine's end and takes Qt's statics down, the latest made first, while the pool, made before
// them, waits for its jobs only once they have gone. So at exit the worker is stopped ahead of them: ahead of
// those that were there as the glyphs were asked for, and, registered once more after the worker's first
// glyph, of those that this glyph made.
void StopPaintingAtExit() {
    std::atexit(&StopPainting);
}

} // namespace

TexturePtr Glyph(const QString& name) {
    static QHash<QString, std::weak_ptr<Texture>> painted;
    if (TexturePtr shared = painted.value(name).lock(); shared || name.isEmpty()) {
        return shared;
    }
    QImage image = Ahead().Take(name);
    if (image.isNull()) {
        const QString character = Fonts::IconCharacter(name);
        if (character.isEmpty()) {
            VELog::LogError(QString("The font \"%1\" has no icon \"%2\"").arg(Fonts::IconFamily, name));
            return nullptr;
        }
        image = Paint(character);
    }
    const TexturePtr texture = Texture::FromImage(image);
    texture->SetWrapMode(TextureWrapMode::Clamp);
    // Drawn from the page that the boxes' white is on, an icon goes into one batch with the boxes around it.
    // Painted in white, it shares a cell with three other glyphs.
    SpriteSheet::ShareWhite(texture);
    painted.insert(name, texture);
    return texture;
}

Task<> PaintAhead(QStringList names) {
    [[maybe_unused]] static const bool stopsAtExit = (StopPaintingAtExit(), true);
    return RunOnWorker([names] {
        static std::once_flag paintedFirst;
        for (const QString& name : names) {
            {
                const std::scoped_lock painting(Worker().glyph);
                if (Worker().stopped) {
                    return;
                }
                if (!Ahead().Wanted(name)) {
                    continue;
                }
                // An unknown name is left for the main thread, which logs it if it is ever shown.
                const QString character = Fonts::IconCharacter(name);
                if (character.isEmpty()) {
                    continue;
                }
                Ahead().Put(name, Paint(character));
            }
            std::call_once(paintedFirst, &StopPaintingAtExit);
        }
    });
}

} // namespace Vexlin::IconFont
