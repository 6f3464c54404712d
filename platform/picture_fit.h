#pragma once
// How the 320 x 200 picture sits in a window or page: scaled by the largest
// whole factor that fits, nearest-neighbour, centred with black bars; an area
// smaller than the picture shrinks it to fit instead of cutting it. And the
// way back: a point of that area as mouse units, the bars counting as the
// picture's nearest edge.
namespace tessel {

struct PictureBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PictureBox&) const = default;
};

struct MouseUnits {
    int x = 0;
    int y = 0;
    bool operator==(const MouseUnits&) const = default;
};

// Whole factor of the picture that fits an area, at least 1.
int wholeScaleFor(int width, int height);

// Where the picture sits in an area of the given size (in the area's pixels).
PictureBox pictureBoxIn(int width, int height);

// The same with a strip of stripRows picture rows right below the picture,
// as wide and at the same scale (the status line): where the picture sits.
// With no strip it is pictureBoxIn.
PictureBox pictureBoxAbove(int width, int height, int stripRows);
// The strip's place below a picture box.
PictureBox stripBoxBelow(const PictureBox& picture, int stripRows);

// The mouse units (x 0..639, y 0..199) of a point of the area, given in the
// area's pixels (fractions allowed); points on the bars or outside the area
// count as the nearest point of the picture.
MouseUnits mouseUnitsAt(double x, double y, const PictureBox& box);

// Where a window or page that the user is not working in keeps the pointer:
// clear of the screen's border, so that an editor in the background neither
// scrolls nor reacts to the border.
MouseUnits awayFromBorder(MouseUnits at);

}  // namespace tessel
