// The web page's keys and pointer, as plain functions (no browser needed).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "backends/web/web_keys.h"
#include "backends/web/web_layout.h"
#include "backends/web/web_wheel.h"

namespace tessel::web {
namespace {

using Kind = KeyAction::Kind;

struct DomKeyCase {
    const char* name;
    const char* key;  // KeyboardEvent.key
    KeyModifiers modifiers;
    Kind kind;
    KeyPress press;
};

class DomKeys : public ::testing::TestWithParam<DomKeyCase> {};

TEST_P(DomKeys, ReachTheEditorAsItsKeyCodes) {
    const DomKeyCase& c = GetParam();
    const KeyAction action = keyAction(c.key, c.modifiers);
    EXPECT_EQ(action.kind, c.kind);
    if (c.kind == Kind::ToEditor) {
        EXPECT_EQ(action.press, c.press);
    }
}

const KeyModifiers None{};
const KeyModifiers Shift{false, true, false, false};
const KeyModifiers Ctrl{true, false, false, false};
const KeyModifiers CtrlShift{true, true, false, false};
const KeyModifiers Alt{false, false, true, false};
const KeyModifiers AltGr{true, false, true, false};
const KeyModifiers Meta{false, false, false, true};

INSTANTIATE_TEST_SUITE_P(
    Keys, DomKeys,
    ::testing::Values(DomKeyCase{"Letter", "a", None, Kind::ToEditor, {"a"}},
                      DomKeyCase{"ShiftedLetter", "A", Shift, Kind::ToEditor, {"A", false, true}},
                      DomKeyCase{"Digit", "7", None, Kind::ToEditor, {"7"}},
                      DomKeyCase{"Blank", " ", None, Kind::ToEditor, {" "}},
                      DomKeyCase{"Latin1", "\xC3\xA9", None, Kind::ToEditor, {"\xE9"}},
                      DomKeyCase{"NoLatin1Byte", "\xE2\x82\xAC", None, Kind::Ignore, {}},
                      DomKeyCase{"Enter", "Enter", None, Kind::ToEditor, {"\r"}},
                      DomKeyCase{"Escape", "Escape", None, Kind::ToEditor, {"\x1b"}},
                      DomKeyCase{"Backspace", "Backspace", None, Kind::ToEditor, {"\b"}},
                      DomKeyCase{"ArrowUp", "ArrowUp", None, Kind::ToEditor, {std::string("\0H", 2)}},
                      DomKeyCase{
                          "ShiftedArrow", "ArrowLeft", Shift, Kind::ToEditor, {std::string("\0K", 2), false, true}},
                      DomKeyCase{"F1", "F1", None, Kind::ToEditor, {std::string("\0;", 2)}},
                      DomKeyCase{"F12", "F12", None, Kind::ToEditor, {std::string("\0\x86", 2)}},
                      DomKeyCase{"F11", "F11", None, Kind::FullScreen, {}},
                      DomKeyCase{"AltEnter", "Enter", Alt, Kind::FullScreen, {}},
                      DomKeyCase{"CtrlZ", "z", Ctrl, Kind::ToEditor, {"\x1a", true}},
                      DomKeyCase{"CtrlShiftZ", "Z", CtrlShift, Kind::ToEditor, {"\x1a", true, true}},
                      DomKeyCase{"CtrlDigit", "1", Ctrl, Kind::Ignore, {}},
                      DomKeyCase{"AltGrTypesItsCharacter", "@", AltGr, Kind::ToEditor, {"@"}},
                      DomKeyCase{"MetaIsTheDesktops", "c", Meta, Kind::Ignore, {}},
                      DomKeyCase{"ModifierAlone", "Shift", Shift, Kind::Ignore, {}},
                      DomKeyCase{"DeadKey", "Dead", None, Kind::Ignore, {}},
                      DomKeyCase{"Unidentified", "Unidentified", None, Kind::Ignore, {}},
                      DomKeyCase{"Empty", "", None, Kind::Ignore, {}}),
    [](const ::testing::TestParamInfo<DomKeyCase>& info) { return std::string(info.param.name); });

TEST(StageLayout, ThePictureTakesAWholeFactorOfDevicePixels) {
    const StageGeometry stage{0, 0, 1290, 820, 1};
    EXPECT_EQ(stagePictureBox(stage), (PictureBox{5, 10, 1280, 800}));
    const CanvasPlace place = canvasPlace(stage);
    EXPECT_DOUBLE_EQ(place.left, 5);
    EXPECT_DOUBLE_EQ(place.width, 1280);
    // On a screen of two device pixels per CSS pixel the same stage holds 8 x.
    const StageGeometry dense{0, 0, 1290, 820, 2};
    EXPECT_EQ(stagePictureBox(dense), (PictureBox{10, 20, 2560, 1600}));
    EXPECT_DOUBLE_EQ(canvasPlace(dense).width, 1280);
    // 1.5: 3 x in CSS pixels would be 4.5 device pixels a pixel, which blurs; 4 x is 6.
    const StageGeometry oneAndAHalf{0, 0, 900, 600, 1.5};
    EXPECT_EQ(stagePictureBox(oneAndAHalf).width, 1280);
    EXPECT_NEAR(canvasPlace(oneAndAHalf).width, 1280 / 1.5, 1e-9);
}

TEST(StageLayout, ClientPositionsBecomeMouseUnits) {
    const StageGeometry stage{100, 50, 1290, 820, 1};  // the picture at client (105, 60), 1280 x 800
    for (int unit = 0; unit < 640; ++unit) EXPECT_EQ(unitsAtClient(stage, 105 + 2 * unit, 60).x, unit);
    EXPECT_EQ(unitsAtClient(stage, 105, 60 + 4 * 199 + 3), (MouseUnits{0, 199}));
    // The black bars, and beyond the stage while a drag goes on: the nearest edge.
    EXPECT_EQ(unitsAtClient(stage, 101, 51), (MouseUnits{0, 0}));
    EXPECT_EQ(unitsAtClient(stage, 3000, 2000), (MouseUnits{639, 199}));
}

TEST(StageLayout, OnlyTheStageIsOnTheStage) {
    const StageGeometry stage{100, 50, 1290, 820, 1};
    EXPECT_TRUE(onStage(stage, 100, 50));
    EXPECT_TRUE(onStage(stage, 1389, 869));
    EXPECT_FALSE(onStage(stage, 1390, 400));  // the page's controls beside it
    EXPECT_FALSE(onStage(stage, 99, 400));
}

TEST(WheelNotches, AMouseWheelsEventIsANotchWhateverItsSize) {
    WheelNotches wheel;
    EXPECT_EQ(wheel.add(0, 53, WheelUnit::Pixel, false), (WheelTurn{1, 0, false}));  // an older desktop's notch
    EXPECT_EQ(wheel.add(0, 100, WheelUnit::Pixel, false), (WheelTurn{1, 0, false}));
    EXPECT_EQ(wheel.add(0, -120, WheelUnit::Pixel, true), (WheelTurn{-1, 0, true}));
    EXPECT_EQ(wheel.add(240, 0, WheelUnit::Pixel, false), (WheelTurn{0, 2, false}));  // two notches at once
    EXPECT_EQ(wheel.add(0, 3, WheelUnit::Line, false), (WheelTurn{1, 0, false}));
    EXPECT_EQ(wheel.add(0, -1, WheelUnit::Page, false), (WheelTurn{-1, 0, false}));
}

TEST(WheelNotches, ATouchpadsSmallStepsAddUpToNotches) {
    WheelNotches wheel;
    int notches = 0;
    for (int i = 0; i < 20; ++i) notches += wheel.add(0, 10, WheelUnit::Pixel, false).down;
    EXPECT_EQ(notches, 4);  // 200 pixels in steps of 10: one notch every 50
    // Turning back starts from nothing: no notch owed to the old direction.
    EXPECT_EQ(wheel.add(0, -10, WheelUnit::Pixel, false).down, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(wheel.add(0, -10, WheelUnit::Pixel, false).down, 0);
    EXPECT_EQ(wheel.add(0, -10, WheelUnit::Pixel, false).down, -1);
}

TEST(WheelNotches, NonsenseDistancesStayInBounds) {
    WheelNotches wheel;
    EXPECT_EQ(wheel.add(0, std::nan(""), WheelUnit::Pixel, false), (WheelTurn{}));
    EXPECT_EQ(wheel.add(0, 1e300, WheelUnit::Pixel, false).down, 1000);  // capped, not overflowing
}

}  // namespace
}  // namespace tessel::web
