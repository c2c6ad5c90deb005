#pragma once
// Sizing rules of the water-meter and valve wells (all lengths in mm).

namespace catalogues {

// Brick wall thickness of a meter well side of inside length x: 240 below 2000, 370 below 3500,
// 490 from 3500 on.
int brickWallThickness(int x);

struct WellOutline {
    int b, l;
};

// Outside size of a meter well of inside size B×L. The side B is widened on both faces by the wall
// chosen from L, and L by the wall chosen from B: B + 2·t(L) × L + 2·t(B).
WellOutline meterWellOutside(int b, int l);

// Inside diameter of a tee valve well from the main and branch pipe sizes (DN): below 150 Φ1400,
// below 250 Φ1600, below 300 Φ1800, from 300 on Φ1800 for branches below 200 and Φ2000 above.
int teeValveWellDiameter(int main, int branch);

// Inside diameter of a cross valve well from the main pipe size (DN): below 200 Φ1400, below 250
// Φ1600, below 300 Φ2000, from 300 on Φ2200.
int crossValveWellDiameter(int main);

// Outside diameter of a circular valve well: the inside diameter and 240 of wall on each side.
int valveWellOutsideDiameter(int inside);

}  // namespace catalogues
