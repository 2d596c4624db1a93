#pragma once

#include "core/geometry/geometry.h"

class Scene;

// Each builder adds the polygons of one sort of thing to the scene. `square` lies inside the
// window, except for DrawOutsideCell.

// The sky, and the band of fog behind all that stands on the ground.
void AddBackground(Scene& scene);

void BuildFloor(Scene& scene, Point square);
void BuildCeiling(Scene& scene, Point square);
void DrawOutsideCell(Scene& scene, Point square);

void BuildBlockWalls(Scene& scene, Point square);
void BuildRoofModel(Scene& scene, Point square);

void DrawCellObjectByKind(Scene& scene, Point square);

void BuildPanelObject(Scene& scene, Point square);
void BuildDoorway(Scene& scene, Point square);
void BuildForcePlane(Scene& scene, Point square);
void BuildFootbridge(Scene& scene, Point square);

// Of both storeys.
void BuildSideObjects(Scene& scene, Point square);

void BuildMonsters(Scene& scene, Point square);
void BuildItemPile(Scene& scene, Point square);
// The missile.
void BuildSquareSprite(Scene& scene, Point square);
