/*
 * Reads text and number fields in turn from a byte view it does not own. A read skips blanks,
 * notes where the field begins, takes it and steps over one separator, which leaves the next read
 * at the following field. The line and field count trails behind the reading position and catches
 * up when a field starts or a quoted text ends.
 */
#include "mapfile/field_reader.h"

#include <string>

#include "platform/error_codes.h"
#include "platform/service_error.h"

namespace tessel {

namespace {

constexpr std::size_t longestField = 255;

}  // namespace

void FieldReader::refuse(int code, const char* what) const {
    raiseError(code, std::string(what) + " at byte " + std::to_string(position_));
}

void FieldReader::countTo(std::size_t position, bool commasSeparate) {
    for (; counted_ < position && counted_ < bytes_.size(); ++counted_) {
        const char c = bytes_[counted_];
        // The CR of a CR LF is passed over and its LF counted, so the pair makes one line.
        const bool lineEnd =
            c == '\n' || (c == '\r' && (counted_ + 1 == bytes_.size() || bytes_[counted_ + 1] != '\n'));
        if (lineEnd) {
            ++line_;
            field_ = 1;
        } else if (c == ',' && commasSeparate) {
            ++field_;
        }
    }
}

void FieldReader::markFieldStart() {
    countTo(position_, true);
    lastPlace_ = FieldPlace{line_, field_};
}

void FieldReader::skipBlanks() {
    while (!atEnd() && peek() == ' ') ++position_;
}

void FieldReader::skipSeparator() {
    // The last field needs no separator after it.
    if (atEnd()) return;
    if (peek() == ',' || peek() == '\n') {
        ++position_;
    } else if (peek() == '\r') {
        ++position_;
        if (!atEnd() && peek() == '\n') ++position_;
    }
}

std::string FieldReader::readText() {
    skipBlanks();
    if (atEnd()) refuse(error::InputPastEnd, "a text asked for after the last field");
    while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n')) ++position_;
    markFieldStart();

    std::string value;
    if (!atEnd() && peek() == '"') {
        ++position_;
        const std::size_t close = bytes_.find('"', position_);
        // Without a closing quote the text runs to the end of the bytes.
        const std::size_t stop = close == std::string_view::npos ? bytes_.size() : close;
        value.assign(bytes_.substr(position_, stop - position_));
        position_ = close == std::string_view::npos ? stop : stop + 1;
        // Counting the quoted part now, with commas off, keeps the comma in "A,B" from raising the
        // next field's number; line ends inside still count.
        countTo(position_, false);
        while (!atEnd() && peek() != ',' && peek() != '\r') ++position_;
    } else {
        while (!atEnd() && peek() != ',' && peek() != '\r') {
            if (peek() != '\n') value += peek();
            ++position_;
        }
        while (!value.empty() && value.back() == ' ') value.pop_back();
    }
    if (value.size() > longestField) refuse(error::OutOfStringSpace, "a text longer than 255 characters");
    skipSeparator();
    return value;
}

std::int16_t FieldReader::readNumber() {
    skipBlanks();
    if (atEnd()) refuse(error::InputPastEnd, "a number asked for after the last field");
    markFieldStart();
    const std::size_t start = position_;
    while (!atEnd() && peek() != ',' && peek() != ' ' && peek() != '\r' && peek() != '\n') ++position_;
    const std::string_view field = bytes_.substr(start, position_ - start);
    skipBlanks();
    // The position moves on before the checks below, so a refused number is reported at the byte
    // after its separator. In "12 34" no separator follows the blank, and the next read starts at
    // 34.
    skipSeparator();

    if (field.size() > longestField) refuse(error::OutOfStringSpace, "a number longer than 255 characters");
    std::size_t digit = 0;
    const bool negative = !field.empty() && field[0] == '-';
    if (!field.empty() && (field[0] == '-' || field[0] == '+')) digit = 1;
    // True for an empty field (0 and 0) and for a lone sign (1 and 1).
    if (digit == field.size()) refuse(error::TypeMismatch, "a field that is not a number");
    long value = 0;
    for (; digit < field.size(); ++digit) {
        const char c = field[digit];
        if (c < '0' || c > '9') refuse(error::TypeMismatch, "a field that is not a number");
        // Stop growing past 16 bits, so that any number of digits cannot overflow here.
        if (value <= 32768) value = value * 10 + (c - '0');
    }
    // The sign goes on before the range check, so -32768 passes while 32768 is refused.
    if (negative) value = -value;
    if (value < -32768 || value > 32767) refuse(error::Overflow, "a number outside 16 bits");
    return static_cast<std::int16_t>(value);
}

}  // namespace tessel
