/*
 * Splits text by stream extraction, so runs of white space, at the ends too, yield no empty words.
 */
#include "bake/words.h"

#include <iterator>
#include <sstream>

namespace crystalhold::bake {

std::vector<std::string> Words(const std::string& text) {
    if (text.empty()) return {};
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace crystalhold::bake
