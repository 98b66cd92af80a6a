// JSON string literals for the texts the programs hand to a page: the page's
// data in a <script> element, and the search module's answers.
#pragma once

#include <string>
#include <string_view>

namespace medidas {

// A JSON string literal for s (UTF-8 passes as it is) that is safe inside an
// HTML <script> element: quotes, backslashes, control characters and '<'
// are escaped.
std::string json_texto(std::string_view s);

}  // namespace medidas
