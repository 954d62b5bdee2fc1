#include "formats/JsonWriter.h"

#include "shared/MomentText.h"

namespace linkmere {

namespace {

void AppendIndent(std::string& out, std::size_t depth) { out.append(2 * depth + 4, ' '); }

}  // namespace

void AppendJsonString(std::string& out, std::string_view utf8) {
  static constexpr char Hex[] = "0123456789abcdef";
  out += '"';
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out += "\\u00";
      out += Hex[byte >> 4];
      out += Hex[byte & 15];
    } else {
      out += c;
    }
  }
  out += '"';
}

// Items are separated by commas: one goes before every item that follows
// another, which the end of what is written tells, as a folder that yields
// nothing is taken back whole.
void JsonWriter::BeginItem(std::size_t depth, std::string_view type, std::string_view name) {
  if (!body_.empty() && body_.back() != '[') body_ += ',';
  body_ += '\n';
  AppendIndent(body_, depth);
  body_ += "{\"type\": \"";
  body_ += type;
  body_ += "\", \"name\": ";
  AppendJsonString(body_, Name(name));
}

void JsonWriter::AppendAdded(std::optional<UnixSeconds> modified) {
  if (!modified) return;
  body_ += ", \"added\": \"";
  body_ += FormatUtcTimestamp(*modified);
  body_ += '"';
}

void JsonWriter::OpenFolder(std::string_view name, std::optional<UnixSeconds> modified) {
  BeginItem(Depth(), "folder", name);
  AppendAdded(modified);
  body_ += ", \"items\": [";
}

void JsonWriter::CloseFolder() {
  body_ += '\n';
  AppendIndent(body_, Depth());
  body_ += "]}";
}

void JsonWriter::AddLink(std::string_view name, std::string_view address,
                         std::optional<UnixSeconds> modified) {
  BeginItem(Depth(), "link", name);
  body_ += ", \"address\": ";
  AppendJsonString(body_, Address(address));
  AppendAdded(modified);
  body_ += '}';
}

// All that can fail comes first.
TextPieces JsonWriter::Finish(std::string_view title, const Moment&) {
  std::string head = "{\n  \"title\": ";
  AppendJsonString(head, Name(title));
  head += ",\n  \"items\": [";
  return TakeDocument(head, "\n  ]\n}\n");
}

}  // namespace linkmere
