/*
 * Builds icons by running a paint function once per requested size on a transparent square, and
 * draws shaded balls for such functions.
 */
#include "platform/widgets/painted_icons.h"

#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>

namespace marnolt {

QIcon paintedIcon(const std::function<void(QPainter&)>& paint, std::initializer_list<int> sizes) {
  QIcon icon;
  for (const int size : sizes) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 32-unit grid onto the pixmap: at size 16 the scale is 0.5.
    painter.scale(size / 32.0, size / 32.0);
    paint(painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

void drawBall(QPainter& p, QPointF centre, qreal radius, const QColor& light, const QColor& body,
              const QPen& outline) {
  // The gradient centre sits a third of the radius up and left of the ball's, so the light colour
  // falls on the upper left.
  QRadialGradient shade(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
  shade.setColorAt(0, light);
  shade.setColorAt(1, body);
  p.setPen(outline);
  p.setBrush(shade);
  p.drawEllipse(centre, radius, radius);
}

}  // namespace marnolt
