#pragma once
// The map file read as one stream of fields. Line ends separate fields as
// commas do; nothing ties a field to a line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessel {

// Where a field stands in the file: its line and its place among the fields
// of that line, both counted from 1. A line ends at a LF, a CR LF or a lone CR.
struct FieldPlace {
    int line = 0;
    int field = 0;
    bool operator==(const FieldPlace&) const = default;
    auto operator<=>(const FieldPlace&) const = default;
};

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
    // Where the field read last began.
    FieldPlace lastPlace() const { return lastPlace_; }

private:
    // Brings the line and field count up to the current position; inside a
    // quoted text commas are not separators.
    void countTo(std::size_t position, bool commasSeparate);
    void markFieldStart();
    bool atEnd() const { return position_ >= bytes_.size(); }
    char peek() const { return bytes_[position_]; }
    void skipBlanks();
    void skipSeparator();  // a comma, or a CR with the LF after it, or an LF
    [[noreturn]] void refuse(int code, const char* what) const;

    std::string_view bytes_;
    std::size_t position_ = 0;
    std::size_t counted_ = 0;  // bytes taken into line_ and field_
    int line_ = 1;
    int field_ = 1;
    FieldPlace lastPlace_;
};

}  // namespace tessel
