/*
 * Paints every picture of the main window in code. Each button icon is drawn by a lambda on a 32 x
 * 32 canvas handed to painted(), which renders it through paintedIcon() at 32 and 64 pixels. The
 * ball pixmap is painted straight onto a transparent pixmap instead. Balls everywhere come from
 * the local drawBall(), so they share the white highlight and the darker outline.
 */
#include "mainwindow/Form1_icons.h"

#include "platform/widgets/painted_icons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <functional>

namespace marnolt::icons {

namespace {

// A 32 x 32 picture with a 2x pixmap for sharp scaling.
QIcon painted(const std::function<void(QPainter&)>& paint) { return paintedIcon(paint, {32, 64}); }

// A ball lit white from the upper left.
void drawBall(QPainter& p, QPointF centre, double radius, QColor colour) {
  // The outline is the ball's own colour darkened by a factor of 160, so every ball colour gets a
  // matching edge.
  marnolt::drawBall(p, centre, radius, Qt::white, colour, QPen(colour.darker(160), 1));
}

}  // namespace

QIcon search() {
  return painted([](QPainter& p) {
    // The person.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x50, 0x90));
    // The head is a circle of radius 4.5; the body below is one cubic curve from (2, 30) to (18,
    // 30) that bulges up to form the shoulders.
    p.drawEllipse(QPointF(10, 8), 4.5, 4.5);
    QPainterPath body;
    body.moveTo(2, 30);
    body.cubicTo(2, 17, 18, 17, 18, 30);
    p.drawPath(body);
    // The green pencil.
    p.save();
    // The pencil is drawn about its own origin at (21, 17) and turned 45 degrees
    // counter-clockwise; save() and restore() keep that turn off any later drawing.
    p.translate(21, 17);
    p.rotate(-45);
    p.setBrush(QColor(0x2e, 0xa0, 0x3c));
    p.setPen(QPen(QColor(0x1b, 0x5e, 0x23), 1));
    p.drawRect(QRectF(-3, -12, 6, 18));
    p.setBrush(QColor(0xf0, 0xd0, 0xa0));
    // The tip triangle starts at the bottom edge of the 18-unit body (y = 6) and ends in a point 6
    // units further.
    p.drawPolygon(QPolygonF({QPointF(-3, 6), QPointF(3, 6), QPointF(0, 12)}));
    p.restore();
  });
}

QIcon display() {
  return painted([](QPainter& p) {
    // Green steps.
    p.setPen(QPen(QColor(0x1b, 0x5e, 0x23), 1));
    p.setBrush(QColor(0x3c, 0xb0, 0x4a));
    // Three 6-unit steps rise from left to right, from the bottom at y = 30 up to y = 12.
    QPolygonF steps({QPointF(14, 30), QPointF(14, 24), QPointF(19, 24), QPointF(19, 18),
                     QPointF(24, 18), QPointF(24, 12), QPointF(30, 12), QPointF(30, 30)});
    p.drawPolygon(steps);
    // Blue upward arrow.
    p.setPen(QPen(QColor(0x10, 0x30, 0x90), 1));
    p.setBrush(QColor(0x30, 0x60, 0xe0));
    // The arrow's point is at (7, 2); its shaft is 5 units wide and runs down to the bottom edge.
    QPolygonF arrow({QPointF(7, 2), QPointF(13, 10), QPointF(9.5, 10), QPointF(9.5, 30),
                     QPointF(4.5, 30), QPointF(4.5, 10), QPointF(1, 10)});
    p.drawPolygon(arrow);
  });
}

QIcon nextTab() {
  return painted([](QPainter& p) {
    p.setPen(QPen(QColor(0x8a, 0x6a, 0x10), 1));
    p.setBrush(QColor(0xf4, 0xc8, 0x42));
    // The second rectangle overlaps the top of the first by one unit, forming the folder's tab.
    p.drawRect(QRectF(2, 9, 18, 16));
    p.drawRect(QRectF(2, 6, 8, 4));
    p.setPen(QPen(QColor(0x10, 0x30, 0x90), 1));
    p.setBrush(QColor(0x30, 0x60, 0xe0));
    // The arrow starts inside the folder at x = 14 and ends in its point at (31, 17), reaching
    // past the folder's right edge at x = 20.
    p.drawPolygon(QPolygonF({QPointF(14, 13), QPointF(22, 13), QPointF(22, 8), QPointF(31, 17),
                             QPointF(22, 26), QPointF(22, 21), QPointF(14, 21)}));
  });
}

QIcon update() {
  return painted([](QPainter& p) {
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(QColor(0xc8, 0xc8, 0xc8));
    p.drawRect(QRectF(3, 22, 26, 7));
    p.setPen(QPen(QColor(0x1b, 0x5e, 0x23), 1));
    p.setBrush(QColor(0x3c, 0xb0, 0x4a));
    // The arrow points down, with its tip at (16, 23), one unit into the tray whose top is at y =
    // 22.
    p.drawPolygon(QPolygonF({QPointF(12, 2), QPointF(20, 2), QPointF(20, 12), QPointF(26, 12),
                             QPointF(16, 23), QPointF(6, 12), QPointF(12, 12)}));
  });
}

QIcon takePlay() {
  return painted([](QPainter& p) {
    // The three balls have centres at x = 6, 16 and 26 along the top row.
    for (int i = 0; i < 3; ++i) drawBall(p, QPointF(6 + i * 10, 6), 4.5, QColor(0xe0, 0xe0, 0xe0));
    p.setPen(QPen(QColor(0x10, 0x30, 0x90), 1));
    p.setBrush(QColor(0x30, 0x60, 0xe0));
    // The arrow's point at (16, 12) sits just under the middle ball.
    p.drawPolygon(QPolygonF({QPointF(16, 12), QPointF(24, 21), QPointF(19, 21), QPointF(19, 30),
                             QPointF(13, 30), QPointF(13, 21), QPointF(8, 21)}));
  });
}

QIcon countNumber() {
  return painted([](QPainter& p) {
    drawBall(p, QPointF(12, 12), 9, QColor(0xe8, 0xe8, 0xe8));
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 3, Qt::SolidLine, Qt::RoundCap));
    // The round-capped handle starts at (19, 19), on the circle at 45 degrees down and to the
    // right of the centre (12, 12) with radius 9.
    p.drawLine(QPointF(19, 19), QPointF(29, 29));
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
    p.setBrush(Qt::NoBrush);
    // The rim is drawn after the ball with no brush, so only a thicker ring goes over the ball's
    // edge.
    p.drawEllipse(QPointF(12, 12), 9, 9);
  });
}

QIcon winners() {
  return painted([](QPainter& p) {
    p.setPen(QPen(QColor(0x70, 0x50, 0x10), 1));
    p.setBrush(QColor(0xfa, 0xe8, 0xb0));
    p.drawRect(QRectF(2, 8, 28, 17));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0x30, 0x30));
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
      // Even points lie on the outer radius and odd points on the inner one, which gives five
      // tips.
      const double radius = (i % 2 == 0) ? 7 : 3;
      // The angle starts at -pi / 2 (straight up, as y grows downward) and steps 36 degrees. For i
      // = 0 this gives (16, 9.5); for i = 1 it gives about (17.8, 14.1) at radius 3.
      const double angle = -M_PI / 2 + i * M_PI / 5;
      star << QPointF(16 + radius * std::cos(angle), 16.5 + radius * std::sin(angle));
    }
    p.drawPolygon(star);
  });
}

QIcon selection() {
  return painted([](QPainter& p) {
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        // Only the bottom-right ball of the 3 x 3 board, at (26, 26), gets the other colour.
        const QColor colour = (row == 2 && col == 2) ? QColor(0xf0, 0xc0, 0x20) : QColor(0xe8, 0xe8, 0xe8);
        drawBall(p, QPointF(6 + col * 10, 6 + row * 10), 4.5, colour);
      }
    }
  });
}

QPixmap ball() {
  // The pixmap is filled transparent first, so only the ball shows over the image box.
  QPixmap pixmap(58, 57);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // A radius of 26 around (29, 28.5) leaves 3 pixels clear at each side and 2.5 at the top and
  // bottom.
  drawBall(p, QPointF(29, 28.5), 26, QColor(0xc8, 0xc8, 0xc8));
  return pixmap;
}

}  // namespace marnolt::icons
