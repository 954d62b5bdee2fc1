#include <QApplication>
#include <QWidget>

#include "shared/AppIdentity.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(linkmere::AppTitle);
  window.show();
  return QApplication::exec();
}
