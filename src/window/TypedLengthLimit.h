#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

namespace linkmere {

// Bounds what the user types, pastes or drops into a line edit to
// `maxLength` characters, while text that the program puts in with setText
// is kept whole (QLineEdit::setMaxLength would cut it too). An edit that
// would take the text over the limit keeps only as much of the inserted
// text as fits; deleting is always possible, also from a longer text.
class TypedLengthLimit : public QObject {
 public:
  TypedLengthLimit(QLineEdit* edit, int maxLength);

 private:
  void Remember();
  void Enforce(const QString& edited);

  QLineEdit* edit_;
  int maxLength_;
  QString previous_;
};

}  // namespace linkmere
