#pragma once

#include <QString>
#include <QVariant>
#include <string>
#include <string_view>

namespace linkmere {

// The settings store's keys are Unicode text in which "/" and "\" separate
// groups, while our names are the system's bytes. A key keeps the UTF-8
// text of a name as itself and writes "%", "/", "\" and every byte that is
// not part of valid UTF-8 as "%" and two hex digits, so that every name has
// a key of its own and ordinary names stay readable.
QString StoreKey(std::string_view name);

// Whether the bytes of a settings file are what the store writes: UTF-8
// text with no control character below space but tab and line ends (it
// writes the others escaped, and delete as it is). Anything else (a
// disk fault, a half-copied or binary file) the store would read only as
// far as it goes.
bool IsCleanStoreText(std::string_view bytes);

// Values: UTF-8 text is kept as text; anything else as the bytes themselves.
QVariant StoreValue(std::string_view text);
std::string TextOfStoredValue(const QVariant& value);

}  // namespace linkmere
