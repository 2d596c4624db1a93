/*
 * Places boxes in a PolygonList, runs VisibilityPass over the sorted polygons and reads the
 * visible flags through the references that Add returned. Decide therefore has to follow the last
 * Add and precede the first check.
 */
#include "graphics/renderer/visibility.h"

#include <gtest/gtest.h>

namespace {

class VisibilityTest : public ::testing::Test {
 protected:
  const SPolygon& Add(PolygonKind kind, Layer layer, Rect box, int depth) {
    const auto corner = [&](int x, int y) { return Vertex{x * kSubpixels, y * kSubpixels, depth}; };
    const Vertex corners[] = {corner(box.x, box.y), corner(box.Right(), box.y),
                              corner(box.Right(), box.Bottom()), corner(box.x, box.Bottom())};
    // AddPolygon gives a null result once the list is full, so this is only for tests that add a
    // few polygons.
    return *polygons.AddPolygon(corners, {kind}, layer);
  }
  const SPolygon& AddWall(Layer layer, Rect box) {
    return Add(PolygonKind::Wall, layer, box, 1000);
  }
  const SPolygon& AddFarther(Layer layer, Rect box) {
    return Add(PolygonKind::Sprite, layer, box, 2000);
  }
  void Decide() { VisibilityPass().UpdateVisibility(polygons.SortPolygons()); }

  PolygonList polygons;
};

TEST_F(VisibilityTest, OnlyWhatIsWhollyBehindWallsIsLeftOut) {
  AddWall(Layer::LowerStorey, {10, 50, 50, 50});
  AddWall(Layer::LowerStorey, {60, 50, 50, 50});
  // Spans 20 to 110, up to the very edge of the second wall, so neither wall covers it alone. The
  // next two stick out by one pixel, above row 50 and left of column 10.
  const SPolygon& behindBoth = AddFarther(Layer::Floor, {20, 50, 90, 50});
  const SPolygon& pokingUp = AddFarther(Layer::LowerStorey, {20, 49, 10, 10});
  const SPolygon& pokingOut = AddFarther(Layer::LowerStorey, {9, 60, 10, 10});
  const SPolygon& inFront = Add(PolygonKind::Sprite, Layer::LowerStorey, {20, 60, 10, 10}, 900);
  Decide();
  EXPECT_FALSE(behindBoth.visible);
  EXPECT_TRUE(pokingUp.visible);
  EXPECT_TRUE(pokingOut.visible);
  EXPECT_TRUE(inFront.visible);
}

TEST_F(VisibilityTest, UpperWallOnALowerOneHidesWithItAsOne) {
  AddWall(Layer::LowerStorey, {10, 50, 50, 50});
  const SPolygon& upper = AddWall(Layer::UpperStorey, {10, 0, 50, 50});
  // Covers rows 40 to 60, across the joint at row 50.
  const SPolygon& behindTheJoint = AddFarther(Layer::HighCeiling, {20, 40, 10, 20});
  Decide();
  EXPECT_TRUE(upper.visible);
  EXPECT_FALSE(behindTheJoint.visible);
}

TEST_F(VisibilityTest, FullListTakesNoMore) {
  const Vertex triangle[3] = {};
  int added = 0;
  while (polygons.AddPolygon(triangle, {}, Layer::Floor)) ++added;
  EXPECT_GT(added, 2000);
  // The polygon that was refused must not turn up here.
  EXPECT_EQ(std::ssize(polygons.SortPolygons()), added);
}

}  // namespace
