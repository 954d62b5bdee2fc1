#include "window/TypedLengthLimit.h"

#include <QLineEdit>
#include <algorithm>

namespace linkmere {

namespace {

// Where `before` and `after` start and stop to differ: the length of their
// common beginning and of their common end (not overlapping the beginning).
struct Difference {
  qsizetype prefix = 0;
  qsizetype suffix = 0;
};

Difference Compare(const QString& before, const QString& after) {
  Difference difference;
  const qsizetype shorter = std::min(before.size(), after.size());
  while (difference.prefix < shorter && before[difference.prefix] == after[difference.prefix]) {
    ++difference.prefix;
  }
  while (difference.suffix < shorter - difference.prefix &&
         before[before.size() - 1 - difference.suffix] == after[after.size() - 1 - difference.suffix]) {
    ++difference.suffix;
  }
  return difference;
}

}  // namespace

TypedLengthLimit::TypedLengthLimit(QLineEdit* edit, int maxLength)
    : QObject(edit), edit_(edit), maxLength_(maxLength), previous_(edit->text()) {
  connect(edit, &QLineEdit::textEdited, this, &TypedLengthLimit::Enforce);
  // Every change, also the program's own, is the base that the next edit is measured from.
  connect(edit, &QLineEdit::textChanged, this, &TypedLengthLimit::Remember);
}

// Reads the box rather than the signal's text: the change signal of an edit
// that Enforce has cut still carries the uncut text.
void TypedLengthLimit::Remember() { previous_ = edit_->text(); }

void TypedLengthLimit::Enforce(const QString& edited) {
  const Difference difference = Compare(previous_, edited);
  const qsizetype inserted = edited.size() - difference.prefix - difference.suffix;
  const qsizetype kept = edited.size() - inserted;
  qsizetype room = std::max<qsizetype>(0, maxLength_ - kept);
  if (inserted <= room) return;
  // Never keep half of a surrogate pair.
  if (room > 0 && edited[difference.prefix + room - 1].isHighSurrogate()) --room;
  const QString limited =
      edited.left(difference.prefix) + edited.mid(difference.prefix, room) + edited.right(difference.suffix);
  edit_->setText(limited);
  edit_->setCursorPosition(static_cast<int>(difference.prefix + room));
}

}  // namespace linkmere
