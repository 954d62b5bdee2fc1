#pragma once

#include <optional>
#include <string>
#include <vector>

namespace linkmere {

// [InternetShortcut.W] values and the address each gives, the same on every
// system: what is no UTF-7 gives none.
struct Utf7Case {
  std::string encoded;
  std::optional<std::string> decoded;
};

inline const std::vector<Utf7Case>& Utf7Cases() {
  static const std::vector<Utf7Case> cases = {
      {"http://z.example/+\xff\xfe", std::nullopt},
      {"http://z.example/\xe9", std::nullopt},
      {"http://z.example/~ann", std::nullopt},
      {"http://z.example/a\\b", std::nullopt},
      {"http://z.example/\x01", std::nullopt},
      {"http://z.example/+AGEA-", std::nullopt},  // a whole spare byte
      {"http://z.example/+AGF-", std::nullopt},   // spare bits not zero
      {"http://z.example/+AG-", std::nullopt},    // not one whole unit
      {"http://z.example/+AGE+AGE-", std::nullopt},
      {"http://z.example/+", std::nullopt},
      {"http://z.example/+2D0-", std::nullopt},  // a lone surrogate
      {"http://z.example/+AGEAYQ-x", "http://z.example/aax"},
      {"http://z.example/+AGE.html", "http://z.example/a.html"},
      {"http://z.example/+AGF", "http://z.example/a"},
      {"http://z.example/a+-b{c}", "http://z.example/a+b{c}"},
  };
  return cases;
}

}  // namespace linkmere
