#pragma once

// This shade and more shows a texture's own colours; 0 shows the blend colour alone.
inline constexpr int kFullShade = 128;

// A corner of a polygon. In camera space x runs to the right and y upward, in map units; once it
// is projected they are 28.4 pixels of the view, with y downward.
struct Vertex {
  int x = 0;
  int y = 0;
  int z = 0;  // the depth
  int u = 0;  // 28.4 texels
  int v = 0;
  int shade = 0;  // a 16.16 factor of the light until the polygon joins the frame's list
};
