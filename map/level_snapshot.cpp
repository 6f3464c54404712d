/*
 * Copies the level's six parts out into one value and writes the same six back, replacing whatever
 * they held.
 */
#include "map/level_snapshot.h"

namespace tessel {

LevelSnapshot takeLevelSnapshot() { return {MapGrid, MarkerA, MarkerB, LevelNumbers, FirstText, SecondText}; }

void restoreLevelSnapshot(const LevelSnapshot& snapshot) {
    MapGrid = snapshot.grid;
    MarkerA = snapshot.markerA;
    MarkerB = snapshot.markerB;
    LevelNumbers = snapshot.numbers;
    FirstText = snapshot.firstText;
    SecondText = snapshot.secondText;
}

}  // namespace tessel
