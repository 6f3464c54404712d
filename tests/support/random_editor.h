/*
 * Drives the shared test editor with a seeded stream of random actions, one for each call of
 * step(). A step scrolls, changes level numbers, picks a new edit, or repeats the last one; the
 * last edit is kept in the private fields, so a repeat hits the same view cell with the same tool
 * even after a scroll in between. Edits go through the same click helpers as other tests. The text
 * step() returns names the action, so a failing run can be followed.
 */
#pragma once
// A level designer at random: placing and painting at random view cells
// (the edges and the seam often), with the button held on one cell now and
// then, scrolling, and stepping the marker-B level numbers.
#include <random>
#include <sstream>
#include <string>

#include "edit/paint_wall.h"
#include "edit/place_piece.h"
#include "map/level.h"
#include "map/map_view.h"
#include "map/view_origin.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/map_checks.h"
#include "ui/level_number_box.h"
#include "ui/toolbar_state.h"

namespace tessel::testing {

class RandomEditor {
public:
    explicit RandomEditor(unsigned seed) : random_(seed) {}

    // One thing a level designer might do; returns a description for failures.
    std::string step() {
        // Out of 100 values, 0 to 7 scroll, 8 to 11 change level numbers and 80 to 99 repeat the
        // last edit. The rest start a new edit, and so do 8 to 11 without a marker B and 80 to 99
        // before the first edit.
        const int action = pick(0, 99);
        if (action < 8) {
            // One scroll in three keeps the origin column within -17 to -12; the others range from
            // -17 to 31.
            showViewAt(nearSeam() ? pick(-17, -12) : pick(-17, 31), pick(0, 20));
            return "scroll";
        }
        if (action < 12 && testing::testEditor().level.markerB.present()) {
            testing::testEditor().level.levelNumbers[2] = static_cast<std::int16_t>(pick(0, 10));
            testing::testEditor().level.levelNumbers[3] = static_cast<std::int16_t>(pick(0, 10));
            rewriteLevelNumber(testing::testEditor().banks, testing::testEditor().level, 2);
            rewriteLevelNumber(testing::testEditor().banks, testing::testEditor().level, 3);
            setMapViewClip();
            return "level numbers";
        }
        if (action >= 80 && hasLast_) return repeat();  // the button held on one cell
        // One time in six the column is forced to an edge, 0 or 17; otherwise it is drawn from the
        // whole width, edges included. Rows work alike with 0 and 9.
        vc_ = pick(0, 5) == 0 ? (pick(0, 1) ? 0 : 17) : pick(0, 17);
        vr_ = pick(0, 5) == 0 ? (pick(0, 1) ? 0 : 9) : pick(0, 9);
        painting_ = pick(0, 99) < 40;
        if (painting_) {
            testing::testEditor().toolbar.WallStyle = static_cast<std::int16_t>(15 * pick(0, 2));
        } else {
            // The toolbar counts from -1: piece 0 is stored as -1 and piece 72 as 71. repeat()
            // adds the 1 again for its description.
            testing::testEditor().toolbar.SelectedPiece = static_cast<std::int16_t>(randomPiece() - 1);
        }
        hasLast_ = true;
        return repeat();
    }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    bool nearSeam() { return pick(0, 2) == 0; }

    // Weighted by tenths: piece 0 has one, 71 and 72 share two, and 9 to 64 share four.
    int randomPiece() {
        switch (pick(0, 9)) {
            case 0: return 0;
            case 1: return pick(3, 8);
            case 2: return pick(65, 68);
            case 3: return pick(69, 70);
            case 4:
            case 5: return pick(71, 72);
            default: return pick(9, 64);
        }
    }

    std::string repeat() {
        std::ostringstream what;
        what << (painting_ ? "paintWall style " + std::to_string(testing::testEditor().toolbar.WallStyle)
                           : "placePiece " + std::to_string(testing::testEditor().toolbar.SelectedPiece + 1))
             << " at view cell " << vc_ << "," << vr_ << " origin " << testing::testEditor().ViewOrigin.column << ","
             << testing::testEditor().ViewOrigin.row;
        if (painting_)
            paintInView(vc_, vr_);
        else
            placeInView(vc_, vr_);
        return what.str();
    }

    std::mt19937 random_;
    bool hasLast_ = false, painting_ = false;
    int vc_ = 0, vr_ = 0;
};

}  // namespace tessel::testing
