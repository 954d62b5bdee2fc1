#pragma once

#include <QLabel>

namespace linkmere {

// A label that acts like a link: a click on it (press and release over it
// with the left button) emits clicked().
class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  explicit LinkLabel(QWidget* parent);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

}  // namespace linkmere
