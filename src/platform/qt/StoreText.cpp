#include "platform/qt/StoreText.h"

#include <QByteArray>
#include <QStringList>
#include <algorithm>

#include "shared/Text.h"
#include "shared/Utf8.h"

namespace linkmere {

namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The key is made as UTF-8 and converted once: every byte that is not part of
// valid UTF-8 is escaped, so the text converts as it stands.
QString StoreKey(std::string_view name) {
  std::string key;
  key.reserve(name.size());
  for (std::size_t at = 0; at < name.size();) {
    const char byte = name[at];
    const Utf8Step step = NextUtf8Step(name.substr(at));
    // An ill-formed sequence is escaped a byte at a time: what follows its
    // first byte may start a character of its own.
    if (!step.character || byte == '%' || byte == '/' || byte == '\\') {
      AppendPercentEscaped(key, byte);
      ++at;
    } else {
      key.append(name.substr(at, step.length));
      at += step.length;
    }
  }
  return FromUtf8(key);
}

bool IsCleanStoreText(std::string_view bytes) {
  const auto isControl = [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && c != '\t' && c != '\r' && c != '\n';
  };
  return std::none_of(bytes.begin(), bytes.end(), isControl) && IsUtf8(bytes);
}

QVariant StoreValue(std::string_view text) {
  if (IsUtf8(text)) return FromUtf8(text);
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::string TextOfStoredValue(const QVariant& value) {
  if (value.typeId() == QMetaType::QByteArray) return value.toByteArray().toStdString();
  // An unquoted value with commas, written by hand, reads as a list.
  if (value.typeId() == QMetaType::QStringList)
    return value.toStringList().join(QStringLiteral(", ")).toStdString();
  return value.toString().toStdString();
}

}  // namespace linkmere
