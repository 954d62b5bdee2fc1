#include "window/RoundedShape.h"

#include <QPainter>

namespace linkmere {

RoundedShape::RoundedShape(QColor fill, QColor border, QWidget* parent)
    : QWidget(parent), fill_(fill), border_(border) {}

void RoundedShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(border_, 1));
  painter.setBrush(fill_);
  // Half a pixel in, so that the one-pixel border lies on whole pixels.
  const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal radius = std::min(outline.width(), outline.height()) / 8;
  painter.drawRoundedRect(outline, radius, radius);
}

}  // namespace linkmere
