#pragma once

#include <QColor>
#include <QWidget>

namespace linkmere {

// A filled rounded rectangle with a thin border, drawn behind the title labels.
class RoundedShape : public QWidget {
 public:
  RoundedShape(QColor fill, QColor border, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
  QColor border_;
};

}  // namespace linkmere
