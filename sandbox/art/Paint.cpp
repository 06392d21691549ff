/*
 * Supplies the colours, brushes, shapes, lettering and layer effects that the other drawing code
 * is built from. Shapes are returned as paths for the caller to fill or stroke. The layer effects
 * run a drawing once on a clear sheet with the size and transform of the painter beneath, change
 * the sheet's pixels, and lay it back pixel for pixel. A drawing passed to them therefore has to
 * paint on the painter it receives.
 */
#include "sandbox/art/Paint.h"

#include <QtMath>

namespace Vexlin::Sandbox::Art {
namespace {

constexpr QPainter::RenderHints Smooth =
    QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

// Places the colours at equal distances, so four land at 0, 1/3, 2/3 and 1. It needs at least two,
// as a single one would divide 0 by 0. Passing by value as QGradient is fine because Qt keeps the
// points of linear and radial gradients in that base class.
QBrush Spread(QGradient gradient, const QList<QColor>& colors) {
    for (qsizetype index = 0; index < colors.size(); ++index) {
        gradient.setColorAt(static_cast<double>(index) / (colors.size() - 1), colors[index]);
    }
    return gradient;
}

QImage ClearImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it has to be cleared before anything is blended
    // onto it.
    image.fill(Qt::transparent);
    return image;
}

/// The drawing on a clear sheet that lies exactly over the painter's image.
QImage Sheet(const QPainter& under, const Drawing& draw) {
    QImage sheet = ClearImage(under.viewport().size());
    QPainter painter(&sheet);
    painter.setRenderHints(Smooth);
    // Takes over the transform only: pen, font, clip and opacity of the painter beneath don't
    // reach the drawing, though its clip and opacity still apply when the sheet is laid.
    painter.setTransform(under.transform());
    draw(painter);
    painter.end();
    return sheet;
}

void Lay(QPainter& painter, const QImage& sheet) {
    painter.save();
    // The sheet is already in device pixels; with the transform left on, it would be scaled and
    // moved a second time.
    painter.resetTransform();
    painter.drawImage(0, 0, sheet);
    painter.restore();
}

QImage Tinted(QImage image, const QColor& color) {
    QPainter painter(&image);
    // SourceIn keeps the alpha of what is there and replaces its colour, so soft edges survive.
    // The image is a copy, and the caller's stays as it was.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    painter.end();
    return image;
}

/// Shrinking and enlarging blurs; doing it at two sizes hides the grid of either.
QImage Blurred(QImage image, double pixels) {
    const QSize size = image.size();
    for (const double step : {pixels, pixels * 0.7}) {
        // For 10 pixels, a 640 x 1024 image shrinks to 64 x 102 and then, at step 7, to 91 x 146.
        // The lower bounds keep a tiny radius from enlarging the image and a small image from
        // shrinking to nothing.
        const QSize small = (size / std::max(step, 1.0)).expandedTo({1, 1});
        image = image.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

QFont Font(const Lettering& lettering) {
    const bool isHeadline = lettering.face == Face::Headline;
    QFont font(lettering.family);
    font.setPixelSize(lettering.size);
    font.setWeight(isHeadline ? QFont::Black : QFont::Bold);
    font.setItalic(isHeadline && lettering.slanted);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Headlines are set tight and labels wide: size 100 gives -2 pixels in a headline, size 25
    // gives 3.5 in a label.
    font.setLetterSpacing(QFont::AbsoluteSpacing, lettering.size * (isHeadline ? -0.02 : 0.14));
    return font;
}

} // namespace

// The result is opaque whatever the alpha of the inputs, so Fade has to be applied after Mix,
// Darken or Lighten and not before.
QColor Mix(const QColor& from, const QColor& to, double amount) {
    const auto between = [&](int low, int high) { return qRound(low + (high - low) * amount); };
    return {between(from.red(), to.red()), between(from.green(), to.green()),
            between(from.blue(), to.blue())};
}

QColor Fade(QColor color, double opacity) {
    // Replaces the alpha rather than multiplying it, which is why Glow reads the old value first.
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

QColor Darken(const QColor& color, double amount) {
    return Mix(color, Ink, amount);
}

QColor Lighten(const QColor& color, double amount) {
    return Mix(color, White, amount);
}

QBrush Linear(QPointF from, QPointF to, const QList<QColor>& colors) {
    return Spread(QLinearGradient(from, to), colors);
}

QBrush Radial(QPointF centre, double radius, const QList<QColor>& colors) {
    return Spread(QRadialGradient(centre, radius), colors);
}

QBrush Metal(QPointF from, QPointF to, const QColor& color) {
    // Eight colours lie a seventh apart, so the two bright reflections fall at 1/7 and 5/7 with a
    // dark band at 3/7 between them.
    return Linear(from, to,
                  {Darken(color, 0.3), Lighten(color, 0.75), color, Darken(color, 0.45), color,
                   Lighten(color, 0.65), color, Darken(color, 0.4)});
}

QBrush Rainbow(QPointF from, QPointF to, double saturation) {
    QList<QColor> colors;
    // Gives 13 colours over one and a half turns of the colour wheel, from cyan to red; the
    // remainder keeps hues in the 0 to 359 that fromHsv takes.
    for (int hue = 180; hue <= 720; hue += 45) {
        colors.append(QColor::fromHsv(hue % 360, qRound(255 * saturation), 255));
    }
    return Linear(from, to, colors);
}

QPointF Reach(double degrees, double length) {
    // Sine goes to x and cosine to y, and y grows downwards: 0 degrees points down, 90 right and
    // 180 up.
    return QPointF(qSin(qDegreesToRadians(degrees)), qCos(qDegreesToRadians(degrees))) * length;
}

QPainterPath Polygon(const QList<QPointF>& corners) {
    QPainterPath path;
    path.addPolygon(corners);
    // Without this, a stroke would leave out the edge from the last corner to the first.
    path.closeSubpath();
    return path;
}

QPainterPath Blob(const QList<QPointF>& points) {
    // Wraps around the list, which must not be empty; adding the size first keeps index -1 from
    // giving a negative remainder.
    const auto at = [&](qsizetype index) { return points[(index + points.size()) % points.size()]; };
    QPainterPath path(points.front());
    for (qsizetype index = 0; index < points.size(); ++index) {
        // Each control point follows the line between a point's two neighbours, so the curve
        // passes through the points and keeps its direction there.
        path.cubicTo(at(index) + (at(index + 1) - at(index - 1)) / 6,
                     at(index + 1) - (at(index + 2) - at(index)) / 6, at(index + 1));
    }
    return path;
}

QList<QPointF> Symmetric(QList<QPointF> rightHalf) {
    // Going backwards continues the outline up the left side. Points on the axis are their own
    // mirror image and are skipped: (0, 62), (40, 46), (34, 62), (0, 82) gains only (-34, 62) and
    // (-40, 46).
    for (qsizetype index = rightHalf.size() - 1; index >= 0; --index) {
        const QPointF point = rightHalf[index];
        if (point.x() != 0) {
            rightHalf.append({-point.x(), point.y()});
        }
    }
    return rightHalf;
}

QPainterPath Box(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath Chamfered(const QRectF& rect, double cut) {
    const double x = rect.width() / 2;
    const double y = rect.height() / 2;
    // Built around the origin, since Symmetric mirrors at x 0, and moved afterwards. A square of
    // 220 with a cut of 50 starts at (60, -110), (110, -60).
    return Polygon(Symmetric({{x - cut, -y}, {x, cut - y}, {x, y - cut}, {x - cut, y}}))
        .translated(rect.center());
}

QPainterPath Circle(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath Star(QPointF centre, int points, double outerRadius, double innerRadius) {
    QList<QPointF> corners;
    for (int index = 0; index < 2 * points; ++index) {
        // Starts at 180 degrees so that the first point is on top, then alternates between the
        // radii.
        corners.append(centre +
                       Reach(180 + 180.0 * index / points, index % 2 == 0 ? outerRadius : innerRadius));
    }
    return Polygon(corners);
}

void Stroke(QPainter& painter, const QPainterPath& path, const QBrush& brush, double width) {
    painter.strokePath(path, QPen(brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Glow(QPainter& painter, QPointF centre, double radius, const QColor& color) {
    const double peak = color.alphaF();
    painter.fillPath(
        Circle(centre, radius),
        Radial(centre, radius, {color, Fade(color, peak * 0.5), Fade(color, peak * 0.15), Fade(color, 0)}));
}

void Sparkle(QPainter& painter, QPointF centre, double radius) {
    Glow(painter, centre, radius * 0.8, Fade(White, 0.7));
    painter.fillPath(Star(centre, 4, radius, radius * 0.11), White);
}

QPainterPath Text(const QString& text, QPointF anchor, const Lettering& lettering) {
    QPainterPath path;
    // Keeps overlapping contours filled, where the default odd-even rule would punch holes.
    path.setFillRule(Qt::WindingFill);
    path.addText(0, 0, Font(lettering), text.toUpper());
    const QRectF bounds = path.boundingRect();
    // A maxWidth of 0 sets no limit. Text 200 wide with a limit of 140 is scaled by 0.7 in both
    // directions; shorter text is never enlarged.
    const bool tooLong = lettering.maxWidth > 0 && bounds.width() > lettering.maxWidth;
    const double scale = tooLong ? lettering.maxWidth / bounds.width() : 1;
    const double origin = lettering.align == Qt::AlignLeft    ? bounds.left()
                          : lettering.align == Qt::AlignRight ? bounds.right()
                                                              : bounds.center().x();
    // The steps apply to the path from last to first: align at x 0, scale, then move to the
    // anchor. Scaling thus keeps the baseline on the anchor's y.
    return QTransform::fromTranslate(anchor.x(), anchor.y())
        .scale(scale, scale)
        .translate(-origin, 0)
        .map(path);
}

void Paragraph(QPainter& painter, const QString& text, const QRectF& rect, int size, const QColor& color) {
    QFont font("Inter");
    font.setPixelSize(size);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Subpixel smoothing would leave coloured fringes on the letters. The font and pen set here
    // stay on the painter afterwards.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(rect, Qt::AlignVCenter | Qt::TextWordWrap, text);
}

QImage Render(QSizeF units, double scale, const Drawing& draw) {
    QImage image = ClearImage((units * scale).toSize());
    QPainter painter(&image);
    painter.setRenderHints(Smooth);
    painter.scale(scale, scale);
    draw(painter);
    painter.end();
    return image;
}

void Place(QPainter& painter, QPointF origin, double scale, const Drawing& draw) {
    painter.save();
    painter.translate(origin);
    painter.scale(scale, scale);
    draw(painter);
    painter.restore();
}

void Inside(QPainter& painter, const QPainterPath& shape, const Drawing& draw) {
    const QImage content = Sheet(painter, draw);
    Lay(painter, Sheet(painter, [&](QPainter& stencil) {
            stencil.fillPath(shape, White);
            // From here the content replaces the white but keeps the stencil's alpha, so the edge
            // of the shape stays smooth.
            stencil.setCompositionMode(QPainter::CompositionMode_SourceIn);
            Lay(stencil, content);
        }));
}

void WithHalo(QPainter& painter, const QColor& color, double radius, const Drawing& draw) {
    const QImage content = Sheet(painter, draw);
    // The square root of the area's scale converts units to pixels, even under rotation: at scale
    // 0.5 the determinant is 0.25, and a radius of 12 becomes 6 pixels.
    const double pixelsPerUnit = std::sqrt(std::abs(painter.transform().determinant()));
    Lay(painter, Blurred(Tinted(content, color), radius * pixelsPerUnit));
    Lay(painter, content);
}

void AsSilhouette(QPainter& painter, const QColor& color, const Drawing& draw) {
    Lay(painter, Tinted(Sheet(painter, draw), color));
}

} // namespace Vexlin::Sandbox::Art
