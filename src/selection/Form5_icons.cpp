// The pictures of the play-selection window, drawn on a 32 by 32 grid and
// scaled to each size the icons carry.

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

#include "platform/widgets/painted_icons.h"
#include "selection/Form5_controls.h"

namespace marnolt::form5 {

namespace {

using Painter = std::function<void(QPainter&)>;

// Default outline colour for every pen that is not given one.
const QColor kInk(40, 40, 40);

// Round caps and joins keep thick strokes from ending in hard corners at small icon sizes.
QPen inkPen(qreal width, const QColor& color = kInk) {
  QPen pen(color, width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void drawBall(QPainter& p, QPointF centre, qreal radius, const QColor& color) {
  // The shared ball routine gets a lighter (160) and a darker (120) shade of `color`, plus a thin
  // ink outline.
  marnolt::drawBall(p, centre, radius, color.lighter(160), color.darker(120), inkPen(1.2));
}

// A ticket: a rounded card with a "#" on it.
void drawTicket(QPainter& p, QRectF card, const QColor& fill) {
  p.setPen(inkPen(1.4));
  p.setBrush(fill);
  p.drawRoundedRect(card, 2.5, 2.5);
  const QPointF c = card.center();
  // The "#" is sized from the card: h is 26 percent of its height, so a 13-high card gives h of
  // about 3.4. The uprights slant between 0.35h and 0.55h off centre.
  const qreal h = card.height() * 0.26;
  p.setPen(inkPen(1.6, QColor(30, 60, 160)));
  p.drawLine(QPointF(c.x() - h * 0.35, c.y() - h), QPointF(c.x() - h * 0.55, c.y() + h));
  p.drawLine(QPointF(c.x() + h * 0.55, c.y() - h), QPointF(c.x() + h * 0.35, c.y() + h));
  p.drawLine(QPointF(c.x() - h, c.y() - h * 0.35), QPointF(c.x() + h, c.y() - h * 0.35));
  p.drawLine(QPointF(c.x() - h, c.y() + h * 0.45), QPointF(c.x() + h, c.y() + h * 0.45));
}

void paintReplay(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(inkPen(3.2, QColor(20, 90, 200)));
  // Qt arc angles are in sixteenths of a degree: the arc starts at 110 degrees and runs 280,
  // leaving an 80-degree gap. The filled head is drawn after it.
  p.drawArc(QRectF(6, 6, 20, 20), 110 * 16, 280 * 16);
  QPainterPath head;
  head.moveTo(5, 4);
  head.lineTo(15, 9);
  head.lineTo(6, 15);
  head.closeSubpath();
  p.setPen(inkPen(1.0, QColor(20, 90, 200)));
  p.setBrush(QColor(20, 90, 200));
  p.drawPath(head);
}

void paintDone(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(inkPen(5.0, QColor(0, 130, 40)));
  QPainterPath tick;
  // The check is one open path, so the round joins soften its bend.
  tick.moveTo(6, 17);
  tick.lineTo(13, 24);
  tick.lineTo(26, 8);
  p.drawPath(tick);
}

void paintDraws(QPainter& p) {
  // The tickets are drawn back to front, each overlapping the one before, with the front card
  // paler.
  drawTicket(p, QRectF(11, 3, 17, 13), QColor(255, 236, 170));
  drawTicket(p, QRectF(7, 9, 17, 13), QColor(255, 236, 170));
  drawTicket(p, QRectF(3, 16, 17, 13), QColor(255, 250, 220));
}

void paintDraw(QPainter& p) { drawTicket(p, QRectF(4, 7, 24, 18), QColor(255, 250, 220)); }

void paintPlay(QPainter& p) {
  QPainterPath triangle;
  triangle.moveTo(9, 5);
  triangle.lineTo(26, 16);
  triangle.lineTo(9, 27);
  triangle.closeSubpath();
  p.setPen(inkPen(1.4));
  p.setBrush(QColor(40, 170, 60));
  p.drawPath(triangle);
}

void paintClear(QPainter& p) {
  // save and restore confine the move to the centre and the tilt to the eraser, so the base line
  // is drawn level.
  p.save();
  p.translate(16, 16);
  p.rotate(-35);
  p.setPen(inkPen(1.4));
  p.setBrush(QColor(240, 120, 140));
  // After the move, the rectangles lie around the icon's centre: a pink body and a pale tip.
  p.drawRoundedRect(QRectF(-12, -6, 15, 12), 2, 2);
  p.setBrush(QColor(235, 235, 245));
  p.drawRoundedRect(QRectF(3, -6, 9, 12), 2, 2);
  p.restore();
  p.setPen(inkPen(1.4, QColor(120, 120, 120)));
  p.drawLine(QPointF(4, 28), QPointF(28, 28));
}

void paintQuickPick(QPainter& p) {
  QPainterPath bolt;
  bolt.moveTo(19, 2);
  bolt.lineTo(7, 18);
  bolt.lineTo(15, 18);
  bolt.lineTo(12, 30);
  bolt.lineTo(25, 12);
  bolt.lineTo(17, 12);
  bolt.closeSubpath();
  p.setPen(inkPen(1.2));
  p.setBrush(QColor(250, 210, 30));
  p.drawPath(bolt);
}

void paintSellect(QPainter& p) {
  drawBall(p, QPointF(11, 12), 8, QColor(0, 220, 230));
  drawBall(p, QPointF(21, 20), 8, QColor(230, 0, 230));
  // A white check is drawn over the second ball.
  p.setPen(inkPen(2.4, QColor(255, 255, 255)));
  p.drawLine(QPointF(17.5, 20.5), QPointF(20, 23));
  p.drawLine(QPointF(20, 23), QPointF(25, 16.5));
}

void paintWindow(QPainter& p) {
  p.setPen(inkPen(1.2));
  p.setBrush(QColor(250, 250, 250));
  p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 3, 3);
  const QColor cells[4] = {QColor(0, 230, 240), QColor(227, 227, 227), QColor(227, 227, 227),
                           QColor(240, 0, 240)};
  for (int i = 0; i < 4; ++i) {
    // i%2 picks the column and i/2 the row, so i = 3 puts the last cell at (17, 17).
    const QRectF cell(5 + (i % 2) * 12, 5 + (i / 2) * 12, 10, 10);
    p.setPen(inkPen(1.0));
    p.setBrush(cells[i]);
    p.drawRect(cell);
  }
}

Painter painterFor(const QString& name) {
  if (name == QLatin1String("Replay")) return paintReplay;
  if (name == QLatin1String("Done")) return paintDone;
  if (name == QLatin1String("## Draws")) return paintDraws;
  if (name == QLatin1String("##Draw")) return paintDraw;
  if (name == QLatin1String("Play")) return paintPlay;
  if (name == QLatin1String("Clear")) return paintClear;
  if (name == QLatin1String("Quick Pick")) return paintQuickPick;
  if (name == QLatin1String("Sellect")) return paintSellect;
  // "Print" and any other unlisted name get an empty function.
  return {};
}

}  // namespace

QIcon buttonIcon(const QString& name) {
  const Painter paint = painterFor(name);
  // A button without a painter gets an empty icon.
  if (!paint) return QIcon();
  // Each picture drawn on the 32 grid is scaled into all four sizes.
  return paintedIcon(paint, {16, 24, 32, 48});
}

// The window icon carries only two sizes.
QIcon windowIcon() { return paintedIcon(paintWindow, {16, 32}); }

}  // namespace marnolt::form5
