#pragma once
// The map file read as one stream of fields. Line ends separate fields as
// commas do; nothing ties a field to a line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessel {

class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

    // A text field: blanks before it skipped; it ends at a comma, a CR (with
    // the LF after it) or the end; a lone LF is dropped; leading blanks and
    // tabs and trailing blanks are not part of it. A field that starts with a
    // double quote runs to the next double quote, commas and line ends
    // included; what stands between that quote and the separator is dropped.
    // Raises 62 when the file has ended, 14 for a text over 255 characters.
    std::string readText();

    // A numeric field: blanks before it skipped; it ends at a comma, a blank,
    // a CR (with its LF), an LF or the end, and blanks after it up to the
    // separator are skipped. An LF alone ends a number too, so that a row
    // ended by a bare line feed (a hand-edited file) still reads. A decimal integer
    // with an optional sign and any number of leading zeros. Raises 62 when
    // the file has ended, 13 for anything else (empty, a fraction, a word), 6
    // outside 16 bits, 14 for a field over 255 characters.
    std::int16_t readNumber();

    std::size_t position() const { return position_; }

private:
    bool atEnd() const { return position_ >= bytes_.size(); }
    char peek() const { return bytes_[position_]; }
    void skipBlanks();
    void skipSeparator();  // a comma, or a CR with the LF after it, or an LF
    [[noreturn]] void refuse(int code, const char* what) const;

    std::string_view bytes_;
    std::size_t position_ = 0;
};

}  // namespace tessel
