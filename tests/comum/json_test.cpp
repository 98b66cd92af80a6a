#include "comum/json.h"

#include <gtest/gtest.h>

#include <string>

namespace medidas {
namespace {

// Escaping: a string comes back whole, and nothing in it can end the
// script element that holds the data.
TEST(Json, TextStaysOneStringInAScript) {
  struct caso {
    const char* canto;
    std::string de, para;
  };
  const caso casos[] = {
      {"empty", "", "\"\""},
      {"plain", "57Fe", "\"57Fe\""},
      {"a quote", "a\"b", "\"a\\\"b\""},
      {"a backslash", "a\\b", "\"a\\\\b\""},
      {"a line end", "a\nb", "\"a\\nb\""},
      {"another control character",
       std::string("a\x01"
                   "b\tc"),
       "\"a\\u0001b\\u0009c\""},
      {"the end of the script element", "</script>", "\"\\u003c/script>\""},
      {"an HTML comment's opening", "<!--", "\"\\u003c!--\""},
      {"UTF-8 as it is", "n\xc3\xaautron J\xcf\x80", "\"n\xc3\xaautron J\xcf\x80\""},
  };
  for (const caso& c : casos) EXPECT_EQ(json_texto(c.de), c.para) << c.canto;
}

}  // namespace
}  // namespace medidas
