/*
 * Paints numbered lottery balls with QPainter and saves them as BMP files. ballPicture fills a
 * fixed-size RGB32 image and draws it in layers: a flattened shadow, a radially shaded ball lit
 * from the upper left, a gloss spot and the two-digit number. The colour set is chosen by
 * megaBall. writeBallPictures calls ballPicture for every white ball and then every Mega Ball
 * number, converts each picture to 24 bits, and names the files "#NN.bmp" or "%NN.bmp" through
 * resolvePath. It stops with an exception at the first file it cannot save.
 */
#include "tools/ball_pictures.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include <QFont>
#include <QPainter>
#include <QRadialGradient>
#include <QString>

#include "files/paths.h"

namespace marnolt::sample {

namespace {

const QColor kBackground(244, 243, 238);

// The first four colours are the gradient stops from centre to edge. The edge colour also gives
// the outline at alpha 160, and text colours the number.
struct BallColours {
  QColor highlight, body, rim, edge, text;
};

const BallColours kWhite{QColor(255, 255, 255), QColor(240, 241, 244), QColor(196, 201, 210),
                         QColor(128, 134, 146), QColor(24, 28, 40)};
const BallColours kGold{QColor(255, 247, 205), QColor(246, 204, 72), QColor(203, 150, 30),
                        QColor(128, 90, 12), QColor(52, 30, 0)};

}  // namespace

QImage ballPicture(int number, bool megaBall) {
  const BallColours& colours = megaBall ? kGold : kWhite;
  QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
  image.fill(kBackground);

  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

  // With a width of 58 the centre is x = 29.0. A radius of 24 around y = 26.5 spans y 2.5 to 50.5,
  // so the shadow at y 51.5 sits just below the ball.
  const QPointF centre(kPictureWidth / 2.0, 26.5);
  const qreal radius = 24.0;

  // A soft shadow on the ground below the ball.
  QRadialGradient shadow(QPointF(centre.x(), 51.5), 20.0);
  shadow.setColorAt(0.0, QColor(0, 0, 0, 70));
  shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(shadow);
  // The translate, scale and translate squash the shadow circle about its own centre into an
  // ellipse 20 wide by 4.4 high. restore removes that scale before the ball is drawn.
  painter.save();
  painter.translate(centre.x(), 51.5);
  painter.scale(1.0, 0.22);
  painter.translate(-centre.x(), -51.5);
  painter.drawEllipse(QPointF(centre.x(), 51.5), 20.0, 20.0);
  painter.restore();

  // The ball, lit from the upper left.
  QPointF light(centre.x() - radius * 0.35, centre.y() - radius * 0.4);
  // The focal point at `light` moves the brightest stop up and left of the centre.
  QRadialGradient body(centre, radius, light);
  body.setColorAt(0.0, colours.highlight);
  body.setColorAt(0.45, colours.body);
  body.setColorAt(0.85, colours.rim);
  body.setColorAt(1.0, colours.edge);
  painter.setBrush(body);
  QColor outline = colours.edge;
  outline.setAlpha(160);
  painter.setPen(QPen(outline, 0.8));
  painter.drawEllipse(centre, radius, radius);

  // A small gloss spot.
  QPointF glossCentre(centre.x() - radius * 0.42, centre.y() - radius * 0.5);
  QRadialGradient gloss(glossCentre, radius * 0.3);
  gloss.setColorAt(0.0, QColor(255, 255, 255, 200));
  gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(gloss);
  painter.drawEllipse(glossCentre, radius * 0.3, radius * 0.3);

  // The number.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(20);
  font.setWeight(QFont::Bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  painter.setFont(font);
  painter.setPen(colours.text);
  QRectF textBox(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
  // "%02d" pads to two digits (7 becomes "07"), centred in the ball's bounding square.
  painter.drawText(textBox, Qt::AlignCenter, QString::asprintf("%02d", number));
  painter.end();
  return image;
}

int writeBallPictures(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  int written = 0;
  auto save = [&](int number, bool megaBall) {
    char name[16];
    // The name is one sign character, two digits and ".bmp", so for 1 to 99 it fits in 16 bytes.
    std::snprintf(name, sizeof name, "%c%02d.bmp", megaBall ? '%' : '#', number);
    std::filesystem::path path = resolvePath(folder, name);
    // Twenty-four bits per pixel, the usual form of such bitmaps.
    QImage picture = ballPicture(number, megaBall).convertToFormat(QImage::Format_RGB888);
    if (!picture.save(QString::fromStdString(path.string()), "BMP")) {
      throw std::runtime_error("could not write " + path.string());
    }
    ++written;
  };
  // When every save succeeds this writes 70 + 25 = 95 files.
  for (int n = 1; n <= kWhiteBallPictures; ++n) save(n, false);
  for (int n = 1; n <= kMegaBallPictures; ++n) save(n, true);
  return written;
}

}  // namespace marnolt::sample
