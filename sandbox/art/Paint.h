#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>

/// The small vocabulary of colours, shapes, lettering and light that all the art is drawn with.
namespace Vexlin::Sandbox::Art {

using Drawing = std::function<void(QPainter&)>;

inline const QColor Ink(0x0A0D18);
inline const QColor White(Qt::white);

QColor Mix(const QColor& from, const QColor& to, double amount);
QColor Fade(QColor color, double opacity);
QColor Darken(const QColor& color, double amount);
QColor Lighten(const QColor& color, double amount);

/// Gradients through evenly spaced colours.
QBrush Linear(QPointF from, QPointF to, const QList<QColor>& colors);
QBrush Radial(QPointF centre, double radius, const QList<QColor>& colors);
QBrush Metal(QPointF from, QPointF to, const QColor& color);
QBrush Rainbow(QPointF from, QPointF to, double saturation);

/// The point at `length` from the origin; 0 degrees is straight down and 90 is to the right.
QPointF Reach(double degrees, double length);

QPainterPath Polygon(const QList<QPointF>& corners);
/// A closed curve through all the points.
QPainterPath Blob(const QList<QPointF>& points);
/// The right half of an outline, from top to bottom, completed with its mirror image.
QList<QPointF> Symmetric(QList<QPointF> rightHalf);
QPainterPath Box(const QRectF& rect, double radius = 0);
QPainterPath Chamfered(const QRectF& rect, double cut);
QPainterPath Circle(QPointF centre, double radius);
QPainterPath Star(QPointF centre, int points, double outerRadius, double innerRadius);

void Stroke(QPainter& painter, const QPainterPath& path, const QBrush& brush, double width);
void Glow(QPainter& painter, QPointF centre, double radius, const QColor& color);
void Sparkle(QPainter& painter, QPointF centre, double radius);

enum class Face { Headline, Label };

struct Lettering {
    Face face = Face::Label;
    int size = 24;
    Qt::AlignmentFlag align = Qt::AlignLeft;
    double maxWidth = 0; ///< Longer text is scaled down to this; 0 for no limit.
    QString family = "Inter";
    bool slanted = true; ///< Headlines lean.
};

/// The outline of one line of text in capitals, standing on `anchor`.
QPainterPath Text(const QString& text, QPointF anchor, const Lettering& lettering);
void Paragraph(QPainter& painter, const QString& text, const QRectF& rect, int size, const QColor& color);

/// Draws on a clear image of `units` times `scale` pixels.
QImage Render(QSizeF units, double scale, const Drawing& draw);

/// Draws with the origin moved and scaled, and leaves the painter as it was.
void Place(QPainter& painter, QPointF origin, double scale, const Drawing& draw);

/// Draws only inside `shape`, with smooth edges (which a clip path does not give).
void Inside(QPainter& painter, const QPainterPath& shape, const Drawing& draw);

/// Draws over a blurred silhouette of the drawing: a shadow or a glow.
void WithHalo(QPainter& painter, const QColor& color, double radius, const Drawing& draw);

/// Draws the drawing's silhouette in one colour.
void AsSilhouette(QPainter& painter, const QColor& color, const Drawing& draw);

} // namespace Vexlin::Sandbox::Art
