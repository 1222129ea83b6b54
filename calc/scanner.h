#pragma once
// Reads the prepared text for the parser: positions are 1-based, blanks
// between tokens are skipped, and one past the end the current character is 0.

#include <cstddef>
#include <string>
#include <string_view>

namespace kx {

class Scanner {
  public:
    // Starts on the first character that is not a blank.
    explicit Scanner(std::string text);

    char current() const { return past_end() ? '\0' : text_[position_ - 1]; }
    int position() const { return static_cast<int>(position_); }
    bool past_end() const { return position_ > text_.size(); }
    // The text from the current character on, blanks included.
    std::string_view rest() const;

    // On to the next character that is not a blank; stops one past the end.
    void advance() { skip(1); }
    // Past count characters, then on to the next that is not a blank.
    void skip(std::size_t count);

  private:
    std::string text_;
    std::size_t position_ = 0;
};

} // namespace kx
