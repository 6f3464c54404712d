/*
 * Walks a level as read and collects findings for values that break the editor's rules. checkLevel
 * makes one Checker and calls run, which takes the texts, then the level numbers, then the grid
 * row by row with the ghost columns at either end. The checks add to one shared list, and look up
 * places with the same row and column as the cell, so that a finding points to the field its value
 * came from. The marker lists fill up during the grid walk, so the order of the walk decides which
 * marker counts as the first. Sorting by place comes last.
 */
#include "check/level_check.h"

#include <algorithm>
#include <array>

#include "map/level_facts.h"
#include "map/map_grid.h"
#include "map/piece_names.h"
#include "mapfile/map_file.h"

namespace tessel {

namespace {

constexpr int GhostOfLast = 0;    // copies array column 32
constexpr int GhostOfFirst = 33;  // copies array column 1

// Called for 2 and up, since countMarker reports nothing for a first cell; 4 gives "4th".
std::string ordinal(int n) {
    switch (n) {
        case 2: return "second";
        case 3: return "third";
        default: return std::to_string(n) + "th";
    }
}

std::string at(FieldPlace place) {
    return "line " + std::to_string(place.line) + ", field " + std::to_string(place.field);
}

// The code as the file holds it, and the name the editor shows for it.
std::string what(int code) {
    const std::string field = formatField(code) + " (" + cellName(code) + ")";
    if (isMarkerACode(code)) return "marker A " + field;
    if (isMarkerBCode(code)) return "marker B " + field;
    if (isDoubleHalf(code)) return "double piece half " + field;
    return "piece " + field;
}

class Checker {
public:
    Checker(const Level& level, const LevelPlaces& places) : level_(level), places_(places) {}

    std::vector<Finding> run() {
        checkTexts();
        checkNumbers();
        for (int row = 0; row < MapRows; ++row) {
            checkGhost(GhostOfLast, 32, row);
            for (int column = 1; column <= MapColumns; ++column) checkCell(column, row);
            checkGhost(GhostOfFirst, 1, row);
        }
        // The checks do not add their findings in file order, so they are sorted by place. The
        // sort is stable: two findings on one field keep the order of their checks, such as the
        // inner-row one before the missing partner.
        std::stable_sort(findings_.begin(), findings_.end(),
                         [](const Finding& a, const Finding& b) { return a.place < b.place; });
        // Moves the member list out, so run is meant for one call per Checker.
        return std::move(findings_);
    }

private:
    CellCode cell(int column, int row) const { return level_.grid(column, row); }
    // The places table takes the row first, while the grid takes the column first.
    FieldPlace placeOf(int column, int row) const {
        return places_.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    void add(FieldPlace place, std::string text) { findings_.push_back(Finding{place, std::move(text)}); }

    void checkText(const std::string& text, FieldPlace place, const char* name) {
        if (text.size() > static_cast<std::size_t>(LongestLevelText))
            add(place, std::string(name) + " is " + std::to_string(text.size()) +
                           " characters long; the editor takes at most " + std::to_string(LongestLevelText));
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Plain char may be signed, and a byte above 127 would then turn negative in the range
            // test and in the message.
            const auto byte = static_cast<unsigned char>(text[i]);
            if (hasOwnGlyph(byte)) continue;
            // Only bytes 33..126 are quoted as characters. A space, a control byte or a higher one
            // is given by its number, as in "byte 200".
            const std::string shown =
                byte >= 33 && byte <= 126 ? "\"" + std::string(1, text[i]) + "\"" : "byte " + std::to_string(byte);
            add(place, std::string(name) + " holds " + shown + " (character " + std::to_string(i + 1) +
                           "), which has no glyph of its own: the editor shows it as \"&\"");
            break;  // one finding a text
        }
    }

    void checkTexts() {
        checkText(level_.firstText, places_.firstText, "the first text");
        checkText(level_.secondText, places_.secondText, "the second text");
    }

    void checkNumbers() {
        // The level's numbers are used from index 1, but n and the places from 0: n[3] is level
        // number 4.
        const std::array<int, 4> n = {level_.levelNumbers[1], level_.levelNumbers[2], level_.levelNumbers[3],
                                      level_.levelNumbers[4]};
        const auto& places = places_.levelNumbers;
        if (!isToolbarFirstNumber(n[0]))
            add(places[0], "level number 1 is " + std::to_string(n[0]) + "; the toolbar gives 0.." +
                               std::to_string(FirstNumberMost));
        const bool markerB = level_.markerB.present();  // the reader finds it in any stored column
        if (!isToolbarSharedPair(n[1], n[2], markerB)) {
            // Once the pair is refused, each number is judged alone. The negative test comes
            // first, so -1 and 0 without marker B give one finding, on number 2, and not a second
            // one about the marker.
            for (int k : {1, 2}) {
                const std::string name = "level number " + std::to_string(k + 1) + " is " + std::to_string(n[k]);
                if (n[k] < 0)
                    add(places[k], name + "; the toolbar never makes it negative");
                else if (!markerB && n[k] != 0)
                    add(places[k], name + ", but the map has no marker B: the toolbar keeps it 0");
            }
            // The sum is reported only when neither number is negative, as a negative one already
            // has its own finding. It concerns both numbers but is placed on number 2.
            if (markerB && n[1] >= 0 && n[2] >= 0)
                add(places[1], "level numbers 2 and 3 add up to " + std::to_string(n[1] + n[2]) +
                                   "; the toolbar keeps them at most " + std::to_string(SharedNumbersMost));
        }
        if (!isToolbarLastNumber(n[3]))
            add(places[3], "level number 4 is " + std::to_string(n[3]) + "; the toolbar gives " +
                               std::to_string(LastNumberLeast) + ", " +
                               std::to_string(LastNumberLeast + LastNumberStep) + ", ..., " +
                               std::to_string(LastNumberMost));
    }

    // Both ghost and copied are array columns. The expected code comes from ghostCodeFor and not
    // straight from the copied cell, so the message quotes both.
    void checkGhost(int ghost, int copied, int row) {
        const int expected = ghostCodeFor(cell(copied, row));
        const CellCode code = cell(ghost, row);
        if (code == expected) return;
        add(placeOf(ghost, row), "the ghost copy of field " + std::to_string(placeOf(copied, row).field) + " holds " +
                                     formatField(code) + "; the editor writes " + formatField(expected) + " beside " +
                                     formatField(cell(copied, row)));
    }

    void countMarker(std::vector<FieldPlace>& seen, const char* name, FieldPlace place) {
        seen.push_back(place);
        // The first cell is only remembered; each later one is reported against it. With three
        // cells, the second and the third get a finding each, and both name the place of the
        // first.
        if (seen.size() > 1)
            add(place, std::string("a ") + ordinal(static_cast<int>(seen.size())) + " " + name +
                           " cell; the map holds one (the first is at " + at(seen.front()) + ")");
    }

    void checkDouble(int column, int row, CellCode code) {
        const bool left = isLeftHalf(code);
        // A left half in column 32 looks at 33 and a right half in column 1 looks at 0, both ghost
        // columns. The index goes through realColumn because the ghost copies are judged
        // separately, by checkGhost.
        const int partnerColumn = realColumn(left ? column + 1 : column - 1);
        if (cell(partnerColumn, row) != partnerHalf(code))
            add(placeOf(column, row), what(code) + " without its partner " + formatField(partnerHalf(code)) +
                                          " to its " + (left ? "right" : "left"));
        // The row test must come first: row 0 has no row above it to look up. The finding lands on
        // the lower half and names the place of the upper one.
        if (row > 0 && isDoubleHalf(cell(column, row - 1)))
            add(placeOf(column, row), what(code) + " stands directly below another double piece's half (" +
                                          at(placeOf(column, row - 1)) + ")");
    }

    void checkCell(int column, int row) {
        const CellCode code = cell(column, row);
        const FieldPlace place = placeOf(column, row);
        // The rules below sort cells by their code, so a code the editor does not know gets this
        // one finding and skips them.
        if (!isEditorCode(code)) {
            add(place, "code " + formatField(code) + " is never written by the editor");
            return;
        }
        if (staysInInnerRows(code) && !innerRows(row))
            add(place, what(code) + " only stands in the inner rows " + std::to_string(InnerRowFirst) + ".." +
                           std::to_string(InnerRowLast) + " (lines " + std::to_string(InnerRowFirst + 5) + ".." +
                           std::to_string(InnerRowLast + 5) + ")");
        if (isMarkerACode(code)) countMarker(markersA_, "marker-A", place);
        if (isMarkerBCode(code)) countMarker(markersB_, "marker-B", place);
        if (isDoubleHalf(code)) checkDouble(column, row, code);
    }

    // Held by reference, so the level and the places must outlive the Checker. In checkLevel they
    // do, as the Checker is a temporary that ends with the call.
    const Level& level_;
    const LevelPlaces& places_;
    std::vector<Finding> findings_;
    std::vector<FieldPlace> markersA_;
    std::vector<FieldPlace> markersB_;
};

}  // namespace

std::vector<Finding> checkLevel(const Level& level, const LevelPlaces& places) { return Checker(level, places).run(); }

}  // namespace tessel
