#pragma once
// Pictures painted at run time, so that the program needs no picture files of
// its own: each is drawn on a 32 by 32 grid and scaled to the sizes its icon
// carries.

#include <QColor>
#include <QIcon>
#include <QPen>
#include <QPointF>
#include <functional>
#include <initializer_list>

class QPainter;

namespace marnolt {

// An icon holding one antialiased pixmap per size in `sizes`, each painted by
// `paint` on the 32 by 32 grid.
QIcon paintedIcon(const std::function<void(QPainter&)>& paint, std::initializer_list<int> sizes);

// A ball lit from the upper left: shaded from `light` at the highlight to
// `body` at the rim, outlined with `outline`.
void drawBall(QPainter& p, QPointF centre, qreal radius, const QColor& light, const QColor& body,
              const QPen& outline);

}  // namespace marnolt
