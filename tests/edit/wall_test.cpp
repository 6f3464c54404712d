/*
 * Checks the walls from the bottom up: first the table that links a set of arms to a piece, then
 * each of the four joins alone, then whole paint strokes through the view. The expected pieces and
 * joins are written out here as separate tables; later tests also use wallPiece for their
 * expectations, which rests on the first test. The level and the wall style live in the shared
 * editor, so the cases set both as they need them. Neighbours are written straight into the grid,
 * and the view is shown or redrawn before a stroke so that the picture starts out matching.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "edit/cell_repaint.h"
#include "edit/level_change.h"
#include "edit/wall_join.h"
#include "edit/wall_pieces.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/map_checks.h"

namespace tessel::testing {
namespace {

// A style is named by the base of its codes: its pieces are base + 11 to base + 25, and its cross
// stands apart at 62, 63 or 64.
constexpr int Styles[] = {0, 15, 30};

// The piece of each mask, as offsets from the style base (mask 15: the cross).
constexpr int MaskOffsets[16] = {25, 15, 18, 19, 17, 14, 12, 23, 16, 13, 21, 22, 20, 24, 11, -1};

// The cross is picked before the table is read, so the -1 kept for mask 15 is never added to a
// base. Style 15 with mask 1 gives 15 + 15 = 30, and with mask 15 gives 63.
int pieceFor(int style, int mask) { return mask == 15 ? 62 + style / 15 : style + MaskOffsets[mask]; }

// Runs the table both ways. If two masks shared a piece, joinMask could not return both of them.
TEST(WallPieces, EachMaskHasExactlyOnePiecePerStyle) {
    for (int s : Styles)
        for (int mask = 0; mask < 16; ++mask) {
            EXPECT_EQ(wallPiece(s, mask), pieceFor(s, mask)) << s << "/" << mask;
            EXPECT_EQ(joinMask(s, pieceFor(s, mask)), mask) << s << "/" << mask;
        }
}

// Each style is tried at both ends of its range and one step beyond: for style 0 the codes 11 and
// 25 count and 10 and 26 do not. A cross belongs to its own style alone, so 63 is no wall of style
// 0.
TEST(WallPieces, OnlyCodesOfTheCurrentStyleAreWalls) {
    constexpr struct {
        int style, code;
        bool wall;
    } Cases[] = {
        {0, 10, false},  {0, 11, true},   {0, 25, true},   {0, 26, false},  {0, 62, true},
        {0, 63, false},  {15, 25, false}, {15, 26, true},  {15, 40, true},  {15, 41, false},
        {15, 63, true},  {15, 62, false}, {30, 40, false}, {30, 41, true},  {30, 55, true},
        {30, 56, false}, {30, 64, true},  {30, 0, false},  {30, 99, false}, {0, -6, false},
    };
    for (const auto& c : Cases) {
        EXPECT_EQ(isCurrentStyleWall(c.style, c.code), c.wall) << c.style << "/" << c.code;
        // joinMask answers with a negative number for a code that is no wall of the style, and the
        // two functions must agree on that.
        EXPECT_EQ(joinMask(c.style, c.code) >= 0, c.wall) << c.style << "/" << c.code;
    }
    // 5 is not the base of a style. 16 would be 5 + 11, so a bare range check from the given base
    // would wrongly accept it.
    EXPECT_FALSE(isCurrentStyleWall(5, 16));
}

// Remembers the view cell of the last showAround, so that paint() strikes the map cell shown
// there. A test calls showAround first, and again after it picks another cell.
class WallTest : public SyntheticViewTest {
protected:
    static constexpr int Column = 10, Row = 12, ViewColumn = 6, ViewRow = 4;

    void showAround(int column = Column, int row = Row, int vc = ViewColumn, int vr = ViewRow) {
        // The first view row is row - vr and has to lie between 0 and 20. Row 0 therefore moves to
        // view row 0 and row 29 to view row 9, while row 12 keeps view row 4.
        vr = std::clamp(vr, row - 20, row);
        showCellAt(column, row, vc, vr);
        viewColumn_ = vc;
        viewRow_ = vr;
    }
    void paint() { paintInView(viewColumn_, viewRow_); }
    int viewColumn_ = ViewColumn, viewRow_ = ViewRow;
};

using JoinRule = void (*)(LevelEdit&, int, MapCell);

// A join for the cell painted at view cell (vc, vr) with the current style,
// shown as the main loop shows an edit.
void joinInView(JoinRule join, int viewColumn, int viewRow) {
    // Runs one join without painting, so the wall at the given view cell must already be in the
    // level. The join then touches the neighbour on one side only.
    const ArrayCell cell = viewCellToMapCell(testing::testEditor().ViewOrigin, viewColumn, viewRow);
    LevelEdit edit(testing::testEditor().level);
    join(edit, testing::testEditor().toolbar.WallStyle, MapCell{cell.column, cell.row});
    showLevelChange(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin,
                    edit.change());
}

// dx and dy lead from the painted cell to the neighbour that is changed. The eight pairs are the
// pieces that lack the arm back towards the painted cell; the other eight already have it and
// stay. In style 15, "up" turns 15 + 25 = 40 into 15 + 18 = 33, which gains the arm down.
struct Join {
    JoinRule join;
    int dx, dy;
    const char* name;
    int changes[8][2];  // old -> new, as offsets from the style base (-1: the cross)
};

// The code changes of each join, written out per operation.
const Join Joins[] = {
    {joinWallUp, 0, -1, "up", {{25, 18}, {15, 19}, {17, 12}, {14, 23}, {16, 21}, {13, 22}, {20, 11}, {24, -1}}},
    {joinWallDown, 0, 1, "down", {{25, 15}, {18, 19}, {17, 14}, {12, 23}, {16, 13}, {21, 22}, {20, 24}, {11, -1}}},
    {joinWallLeft, -1, 0, "left", {{25, 16}, {15, 13}, {18, 21}, {19, 22}, {17, 20}, {14, 24}, {12, 11}, {23, -1}}},
    {joinWallRight, 1, 0, "right", {{25, 17}, {15, 14}, {18, 12}, {19, 23}, {16, 20}, {13, 24}, {21, 11}, {22, -1}}},
};

// A negative offset stands for the cross, so codeOf(30, -1) is 64.
int codeOf(int style, int offset) { return offset < 0 ? 62 + style / 15 : style + offset; }

TEST_F(WallTest, EachJoinAddsTheArmBackAndLeavesEveryOtherCode) {
    for (const Join& j : Joins)
        for (int s : Styles) {
            testing::testEditor().toolbar.WallStyle = static_cast<std::int16_t>(s);
            // The range goes past the walls on both sides and takes in the markers and the halves
            // of double pieces, none of which a join may alter.
            for (int code = -10; code <= 100; ++code) {
                testing::testEditor().level = Level{};
                testing::testEditor().level.grid.setCellWithGhost(Column, Row, static_cast<CellCode>(wallPiece(s, 0)));
                testing::testEditor().level.grid.setCellWithGhost(Column + j.dx, Row + j.dy,
                                                                  static_cast<CellCode>(code));
                showAround();
                // A code stays as it is unless it matches the first number of a pair in this
                // join's table.
                int expected = code;
                for (const auto& change : j.changes)
                    if (code == codeOf(s, change[0])) expected = codeOf(s, change[1]);
                const Page page = drawingPage();
                joinInView(j.join, ViewColumn, ViewRow);
                SCOPED_TRACE(::testing::Message() << "join " << j.name << " style " << s << " code " << code);
                EXPECT_EQ(testing::testEditor().level.grid(Column + j.dx, Row + j.dy), expected);
                // A join that changes nothing must not draw either, not even the same picture
                // again.
                if (expected == code) {
                    EXPECT_TRUE(drawingPage() == page);
                }
                // Only the picture is compared, because the sweep also sets up levels with a lone
                // half or with a marker code whose position is not recorded.
                EXPECT_TRUE(viewMatchesFullRedraw());
            }
        }
}

TEST_F(WallTest, AJoinOutOfViewUpdatesTheMapOnly) {
    // The painted cell at the view's edge, its neighbour just beyond it.
    constexpr struct { int join, vc, vr; } Edges[] = {{0, 5, 0}, {1, 5, 9}, {2, 0, 5}, {3, 17, 5}};
    // Each entry puts the painted cell on the side of the view that its join crosses: view row 0
    // for up, row 9 for down, column 0 for left and column 17 for right.
    for (const auto& e : Edges) {
        const Join& j = Joins[e.join];
        testing::testEditor().level = Level{};
        testing::testEditor().toolbar.WallStyle = 15;
        testing::testEditor().level.grid.setCellWithGhost(Column, Row, static_cast<CellCode>(wallPiece(15, 0)));
        testing::testEditor().level.grid.setCellWithGhost(Column + j.dx, Row + j.dy,
                                                          static_cast<CellCode>(wallPiece(15, 0)));
        showAround(Column, Row, e.vc, e.vr);
        joinInView(j.join, e.vc, e.vr);
        SCOPED_TRACE(j.name);
        // Both cells start as walls without arms, so the neighbour must have gained one although
        // it is not on screen.
        EXPECT_NE(testing::testEditor().level.grid(Column + j.dx, Row + j.dy), wallPiece(15, 0));
        expectSound();
    }
}

TEST_F(WallTest, AWallJoinsEveryCurrentStyleNeighbour) {
    struct Around {
        int up, down, left, right;
        int code;
        int upAfter, downAfter, leftAfter, rightAfter;
    };
    for (int s : Styles) {
        const int lone = s + 25, cross = 62 + s / 15;
        // For style 0 this is the first piece of style 15; for the other two styles it is the
        // first piece of style 0.
        const int other = s == 0 ? 26 : 11;  // a wall of another style
        // With four lone walls around it the painted cell becomes the cross, and each neighbour
        // gains only the arm that points back: in style 0 the upper one becomes 18, the lower 15,
        // the left 16 and the right 17.
        const Around cases[] = {
            {0, 0, 0, 0, lone, 0, 0, 0, 0},
            {lone, lone, lone, lone, cross, s + 18, s + 15, s + 16, s + 17},
            {other, other, other, other, lone, other, other, other, other},
            {s + 19, 0, 0, 0, s + 15, s + 19, 0, 0, 0},  // already reaches down: left alone
        };
        for (int i = 0; i < 4; ++i) {
            const Around& c = cases[i];
            testing::testEditor().level = Level{};
            testing::testEditor().toolbar.WallStyle = static_cast<std::int16_t>(s);
            testing::testEditor().level.grid(Column, Row - 1) = static_cast<CellCode>(c.up);
            testing::testEditor().level.grid(Column, Row + 1) = static_cast<CellCode>(c.down);
            testing::testEditor().level.grid(Column - 1, Row) = static_cast<CellCode>(c.left);
            testing::testEditor().level.grid(Column + 1, Row) = static_cast<CellCode>(c.right);
            showAround();
            paint();
            SCOPED_TRACE(::testing::Message() << "style " << s << " case " << i);
            EXPECT_EQ(testing::testEditor().level.grid(Column, Row), c.code);
            EXPECT_EQ(testing::testEditor().level.grid(Column, Row - 1), c.upAfter);
            EXPECT_EQ(testing::testEditor().level.grid(Column, Row + 1), c.downAfter);
            EXPECT_EQ(testing::testEditor().level.grid(Column - 1, Row), c.leftAfter);
            EXPECT_EQ(testing::testEditor().level.grid(Column + 1, Row), c.rightAfter);
            expectSound();
        }
        // The cross stays a cross; a piece gaining its fourth arm becomes one.
        testing::testEditor().level = Level{};
        testing::testEditor().toolbar.WallStyle = static_cast<std::int16_t>(s);
        // s + 24 has arms up, left and right, so the arm down is its fourth and makes it the
        // cross. The painted cell sees walls above and below only and becomes s + 19.
        testing::testEditor().level.grid(Column, Row - 1) = static_cast<CellCode>(s + 24);
        testing::testEditor().level.grid(Column, Row + 1) = static_cast<CellCode>(cross);
        showAround();
        paint();
        EXPECT_EQ(testing::testEditor().level.grid(Column, Row), s + 19);
        EXPECT_EQ(testing::testEditor().level.grid(Column, Row - 1), cross);
        EXPECT_EQ(testing::testEditor().level.grid(Column, Row + 1), cross);
        expectSound();
    }
}

TEST_F(WallTest, TheTopAndBottomRowsLookOnlyInsideTheMap) {
    for (int row : {0, 29}) {
        testing::testEditor().level = Level{};
        // The single neighbour lies on the inner side: row 1 under row 0, or row 28 over row 29.
        // The painted wall then gets an arm down (18) or up (15).
        testing::testEditor().level.grid(Column, row == 0 ? 1 : 28) = 25;
        showAround(Column, row);
        paint();
        EXPECT_EQ(testing::testEditor().level.grid(Column, row), row == 0 ? 18 : 15) << row;
        // Row 30 lies past the last map row and must not be written by the join downwards.
        EXPECT_EQ(testing::testEditor().level.grid(Column, 30), 0);
        expectSound();
    }
}

// Painting column 1 beside a wall in column 32 gives 17, an arm left, in column 1 and its ghost
// 33, and 16, an arm right, in column 32 and its ghost 0. At view columns 0 and 17 the neighbour
// is out of view, so only the map can show its new arm.
TEST_F(WallTest, AtTheSeamTheGhostColumnsAreNeighboursAndCopies) {
    constexpr struct {
        int painted, neighbour, arm, vc;
    } Cases[] = {{1, 32, ArmLeft, 6}, {32, 1, ArmRight, 6}, {1, 32, ArmLeft, 0}, {32, 1, ArmRight, 17}};
    for (const auto& c : Cases) {
        testing::testEditor().level = Level{};
        // The neighbour goes into its real column and its ghost together. A wall in the ghost
        // alone is the phantom case tested further down.
        testing::testEditor().level.grid.setCellWithGhost(c.neighbour, Row, 25);
        showAround(c.painted, Row, c.vc);
        paint();
        SCOPED_TRACE(::testing::Message() << "painted " << c.painted << " at view column " << c.vc);
        EXPECT_EQ(testing::testEditor().level.grid(c.painted, Row), wallPiece(0, c.arm));
        EXPECT_EQ(testing::testEditor().level.grid(ghostColumnOf(c.painted), Row), wallPiece(0, c.arm));
        const int back = c.arm == ArmLeft ? ArmRight : ArmLeft;
        EXPECT_EQ(testing::testEditor().level.grid(c.neighbour, Row), wallPiece(0, back));
        EXPECT_EQ(testing::testEditor().level.grid(ghostColumnOf(c.neighbour), Row), wallPiece(0, back));
        expectSound();
    }
}

// A map file may hold a wall in a ghost cell whose real cell holds marker B or
// nothing (FIDELITY.md, "the ghost at marker B"). The view shows the real
// cell, so the new wall must not join the phantom nor write it back.
TEST_F(WallTest, APhantomWallInAGhostCellIsNotJoined) {
    constexpr struct { int painted, neighbour, realCode; } Cases[] = {{1, 32, 2}, {32, 1, -8}, {1, 32, 0}, {32, 1, 0}};
    for (const auto& c : Cases) {
        testing::testEditor().level = Level{};
        testing::testEditor().level.grid(c.neighbour, Row) = static_cast<CellCode>(c.realCode);
        // Written to the ghost alone, so it disagrees with the real cell set one line above.
        testing::testEditor().level.grid(ghostColumnOf(c.neighbour), Row) = 25;  // the phantom
        // A marker code in the grid needs its recorded position too, or the check that marker B
        // survives would have nothing to look at.
        if (c.realCode != 0)
            testing::testEditor().level.markerB = {static_cast<std::int16_t>(c.neighbour),
                                                   static_cast<std::int16_t>(Row)};
        testing::testEditor().level.levelNumbers[2] = c.realCode != 0 ? 7 : 0;
        showAround(c.painted, Row);
        paint();
        SCOPED_TRACE(::testing::Message() << "painted " << c.painted << " beside " << c.realCode);
        // The wall must come out without arms, and the real cell below must keep its code. Had the
        // phantom been joined and copied back, marker B or the empty cell would have turned into a
        // wall.
        EXPECT_EQ(testing::testEditor().level.grid(c.painted, Row), wallPiece(0, 0));
        EXPECT_EQ(testing::testEditor().level.grid(c.neighbour, Row), c.realCode);
        EXPECT_EQ(testing::testEditor().level.markerB.present(), c.realCode != 0);
        EXPECT_EQ(testing::testEditor().level.levelNumbers[2], c.realCode != 0 ? 7 : 0);
        EXPECT_TRUE(viewMatchesFullRedraw());
    }
}

TEST_F(WallTest, PaintingOverAHalfRemovesItsPartner) {
    // The piece is clicked in clickColumn, and the wall then goes over one of its halves in
    // paintColumn. Piece 72 clicked in column 10 lies in columns 9 and 10, so painting column 9
    // hits its left half. The view column decides whether the partner is on screen.
    constexpr struct {
        int piece, clickColumn, paintColumn, vc;
        const char* what;
    } Cases[] = {
        {71, 10, 10, 17, "left half 99 at view column 17, its partner out of view"},
        {72, 10, 9, 17, "left half -5 at view column 17"},
        {71, 32, 1, 6, "right half -6 in column 1, its partner in column 32"},
        {72, 1, 32, 6, "left half -5 in column 32 through the seam"},
        {72, 10, 10, 0, "right half 98 at view column 0"},
        {71, 10, 10, 6, "left half in the middle"},
    };
    for (const auto& c : Cases)
        for (int vr : {4, 0}) {
            testing::testEditor().level = Level{};
            showAround(c.clickColumn, Row, 6, vr);
            testing::testEditor().toolbar.SelectedPiece = static_cast<std::int16_t>(c.piece - 1);
            placeInView(6, vr);
            showAround(c.paintColumn, Row, c.vc, vr);
            paint();
            SCOPED_TRACE(::testing::Message() << c.what << ", view row " << vr);
            // Looks through the whole row with both ghost columns. Only the painted cell and its
            // ghost may hold something: when column 1 is painted, columns 1 and 33 may, but column
            // 32 and its ghost 0 must be empty.
            for (int column = 0; column <= 33; ++column) {
                const int code = testing::testEditor().level.grid(column, Row);
                EXPECT_TRUE(code == 0 || realColumn(column) == c.paintColumn) << column;
            }
            expectSound();
        }
}

TEST_F(WallTest, PaintingOverAMarkerForgetsIt) {
    for (int piece : {65, 66, 67, 68, 69, 70}) {
        testing::testEditor().level = Level{};
        // Draws the toolbar afresh, so that the boxes left by the previous piece do not count in
        // the pixel comparison.
        drawFrameAndView();
        showAround();
        testing::testEditor().toolbar.SelectedPiece = static_cast<std::int16_t>(piece - 1);
        placeInView(viewColumn_, viewRow_);
        // Set after the placement and only for marker B. For marker A the numbers are 0 from the
        // start and the check below asks that they stay so.
        testing::testEditor().level.levelNumbers[2] = piece >= 69 ? 9 : 0;
        testing::testEditor().level.levelNumbers[3] = piece >= 69 ? 2 : 0;
        const Page before = drawingPage();
        paint();
        SCOPED_TRACE(piece);
        EXPECT_FALSE(testing::testEditor().level.markerA.present());
        EXPECT_FALSE(testing::testEditor().level.markerB.present());
        EXPECT_EQ(testing::testEditor().level.levelNumbers[2], 0);
        EXPECT_EQ(testing::testEditor().level.levelNumbers[3], 0);
        bool boxesChanged = false;
        // These columns span both number boxes, 229 to 244 and 246 to 261. The saved page is one
        // row of ScreenWidth pixels after another, hence y * ScreenWidth + x.
        for (int x = 229; x <= 261; ++x)
            for (int y = 8; y <= 15; ++y)
                boxesChanged |= before[static_cast<std::size_t>(y * ScreenWidth + x)] != pixelAt(0, x, y);
        EXPECT_EQ(boxesChanged, piece >= 69);  // marker A leaves the toolbar alone
        expectSound();
    }
}

TEST_F(WallTest, HoldingTheButtonRepeatsTheSameResult) {
    for (int s : Styles) {
        testing::testEditor().level = Level{};
        testing::testEditor().toolbar.WallStyle = static_cast<std::int16_t>(s);
        // The wall above has no arms and gains one with the first stroke, while s + 11 on the
        // right already reaches left. The repeats meet the changed neighbour and must still choose
        // the same piece, with arms up and right.
        testing::testEditor().level.grid(Column, Row - 1) = static_cast<CellCode>(s + 25);
        testing::testEditor().level.grid(Column + 1, Row) = static_cast<CellCode>(s + 11);
        testing::testEditor().level.grid(Column, Row + 1) = -5;  // a double piece below the painted cell
        testing::testEditor().level.grid(Column + 1, Row + 1) = 98;
        showAround();
        paint();
        const MapGrid grid = testing::testEditor().level.grid;
        const Page page = drawingPage();
        paint();
        paint();
        EXPECT_EQ(testing::testEditor().level.grid, grid);
        EXPECT_TRUE(drawingPage() == page);
        expectSound();
    }
}

TEST_F(WallTest, PaintingNextToMinus8LeavesNoDebris) {
    // The offsets lead from marker B to the painted cell: the marker itself, then left, above,
    // diagonally up-left, right and below. For the cell on the right, its left neighbour is the
    // marker, so the wall to join goes above it instead.
    for (auto [dx, dy] : {std::pair{0, 0}, {-1, 0}, {0, -1}, {-1, -1}, {1, 0}, {0, 1}}) {
        testing::testEditor().level = Level{};
        showAround();
        testing::testEditor().toolbar.SelectedPiece = 69;  // piece 70: code -8
        placeInView(viewColumn_, viewRow_);
        // A wall to join, beside the painted cell but not on marker B.
        if (dx == 1 && dy == 0)
            testing::testEditor().level.grid(Column + dx, Row + dy - 1) = 25;
        else
            testing::testEditor().level.grid(Column + dx - 1, Row + dy) = 25;
        // The wall to join was written straight into the grid, so the view is redrawn first.
        // Otherwise the check could report a stale picture that the stroke did not cause.
        drawMapViewNow(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin);
        paintInView(viewColumn_ + dx, viewRow_ + dy);
        // The second stroke finds the wall and its join already in place and must leave the
        // picture as clean as the first.
        paintInView(viewColumn_ + dx, viewRow_ + dy);
        SCOPED_TRACE(::testing::Message() << dx << "," << dy);
        expectSound();
    }
}

}  // namespace
}  // namespace tessel::testing
