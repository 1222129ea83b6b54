/*
 * Moves a 1-based position through the text it owns, passing over blanks after each move.
 */
#include "calc/scanner.h"

#include <algorithm>

namespace kx {

Scanner::Scanner(std::string text) : text_(std::move(text)) {
    advance();
}

std::string_view Scanner::rest() const {
    return past_end() ? std::string_view() : std::string_view(text_).substr(position_ - 1);
}

void Scanner::skip(std::size_t count) {
    // The clamp makes one past the end the furthest position, however large count is.
    position_ = std::min(position_ + count, text_.size() + 1);
    while (!past_end() && text_[position_ - 1] == ' ')
        ++position_;
}

} // namespace kx
