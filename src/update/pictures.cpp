/*
 * Paints two pixmaps from fixed coordinates. Later shapes cover earlier ones, so the order of the
 * calls is the order from back to front: sky, sun, cloud, sea, island, mast. A QPixmap needs the
 * application object, so neither function may be called before that exists.
 */
#include "update/pictures.h"

#include <QPainter>

namespace update {
namespace {

// Leaves its pen and brush set in the painter, so whatever is drawn next must choose its own.
void Fill(QPainter& painter, Qt::GlobalColor colour, const QPolygon& shape) {
  painter.setPen(Qt::black);
  painter.setBrush(colour);
  painter.drawPolygon(shape);
}

void DrawSea(QPainter& painter) {
  constexpr int kHorizon = 130;
  painter.fillRect(0, kHorizon, 273, 110, Qt::darkBlue);
  painter.setPen(Qt::blue);
  // The gaps widen by 5 towards the viewer: the lines lie at y = 130, 136, 147, 163, 184 and 210.
  for (int y = kHorizon, step = 6; y < 240; y += step, step += 5) painter.drawLine(0, y, 273, y);
  // The lines fan out from the horizon: for i = 1 from x = 154 to 192. The outer ones run past the
  // picture's edge and are clipped.
  for (int i = -8; i <= 8; ++i) painter.drawLine(136 + 18 * i, kHorizon, 136 + 56 * i, 240);
}

void DrawIsland(QPainter& painter) {
  Fill(painter, Qt::yellow,
       {{84, 180}, {112, 164}, {238, 162}, {260, 178}, {220, 194}, {128, 196}});
  Fill(painter, Qt::darkGreen,
       {{102, 177}, {130, 146}, {166, 120}, {190, 122}, {216, 148}, {244, 175}, {178, 186}});
  Fill(painter, Qt::white, {{136, 172}, {136, 158}, {160, 158}, {160, 172}});
  Fill(painter, Qt::darkRed, {{132, 158}, {148, 146}, {164, 158}});
  painter.fillRect(145, 163, 6, 9, Qt::black);
}

void DrawMast(QPainter& painter) {
  const QPoint top(178, 52);
  painter.setPen(QPen(Qt::black, 2));
  painter.drawLine(top, {168, 124});
  painter.drawLine(top, {188, 124});
  // The corners lie on the two legs by turns, to within a pixel, so they must be worked out again
  // if a leg moves.
  painter.drawPolyline(QPolygon{{168, 122}, {185, 106}, {173, 92}, {181, 78}, {176, 68}});
  painter.setPen(QPen(Qt::red, 2));
  for (const int radius : {12, 24, 36}) {
    const QRect circle(top - QPoint(radius, radius), QSize(2 * radius, 2 * radius));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. The arcs from
    // -40 to 40 open to the right, those from 140 to 220 to the left.
    for (const int degrees : {-40, 140}) painter.drawArc(circle, degrees * 16, 80 * 16);
  }
}

}  // namespace

QPixmap IslandPicture() {
  QPixmap picture(273, 240);
  picture.fill(Qt::cyan);
  QPainter painter(&picture);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::yellow);
  painter.drawEllipse(24, 20, 40, 40);
  painter.setBrush(Qt::white);
  for (const QRect& puff : {QRect(44, 52, 56, 18), QRect(58, 42, 30, 20)})
    painter.drawEllipse(puff);
  DrawSea(painter);
  DrawIsland(painter);
  DrawMast(painter);
  return picture;
}

QPixmap ProgramIcon() {
  QPixmap icon(32, 32);
  icon.fill(Qt::cyan);
  QPainter painter(&icon);
  Fill(painter, Qt::green, {{6, 22}, {9, 11}, {16, 5}, {20, 12}, {26, 15}, {23, 25}, {13, 27}});
  painter.setPen(Qt::darkBlue);
  painter.setBrush(Qt::NoBrush);
  painter.drawLine(16, 0, 16, 31);
  painter.drawLine(0, 16, 31, 16);
  // The outline adds a pixel to the size, so 31 reaches the last row and column.
  painter.drawRect(0, 0, 31, 31);
  painter.fillRect(14, 14, 5, 5, Qt::red);
  return icon;
}

}  // namespace update
