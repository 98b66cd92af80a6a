/*
 * Builds a quoted JSON string one byte at a time.
 */
#include "comum/json.h"

#include <cstdio>

namespace medidas {

std::string json_texto(std::string_view s) {
  std::string r = "\"";
  for (const char c : s) {
    switch (c) {
      case '"':
        r += "\\\"";
        break;
      case '\\':
        r += "\\\\";
        break;
      case '\n':
        r += "\\n";
        break;
      case '<':
        // "</script" would end the element; "<!--" would change its parsing.
        r += "\\u003c";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char b[8];
          std::snprintf(b, sizeof b, "\\u%04x", static_cast<unsigned>(c));
          r += b;
        } else {
          r += c;
        }
    }
  }
  return r + "\"";
}

}  // namespace medidas
