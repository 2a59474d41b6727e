// The ten pickups. A pickup is collected when v1's position (shown or not: a wreck collects too)
// lies in its box at a tick of Punkte; each is worth 10 points, so the points read as a percentage.
#include <string>

#include "app/counters.h"
#include "app/form1.h"
#include "race/moves.h"

namespace skid {

namespace {

struct Pickup {
  Image* TForm1::*sprite;
  race::Range left, top;
};
// In the order each tick tests them; no two boxes overlap.
constexpr Pickup kPickups[] = {
    {&TForm1::p10, {820, 852}, {280, 285}}, {&TForm1::p9, {396, 428}, {387, 412}},
    {&TForm1::p8, {900, 924}, {280, 285}},  {&TForm1::p7, {708, 740}, {219, 235}},
    {&TForm1::p6, {716, 748}, {323, 339}},  {&TForm1::p5, {636, 668}, {403, 419}},
    {&TForm1::p4, {628, 660}, {331, 347}},  {&TForm1::p3, {580, 612}, {259, 275}},
    {&TForm1::p1, {300, 332}, {171, 187}},  {&TForm1::p2, {284, 316}, {375, 379}},
};

}  // namespace

void TForm1::PunkteTimer() {
  for (const Pickup& pickup : kPickups) {
    Image& sprite = *(this->*pickup.sprite);
    if (!pickup.left.holds(v1->left()) || !pickup.top.holds(v1->top()) || !sprite.visible()) continue;
    sprite.setVisible(false);
    points += 10;
    px->setText("Point:" + std::to_string(int32_t(points)) + "%.");
  }
}

}  // namespace skid
