#pragma once

class SMapObjectTypeTable;
class SResourceDir;
class SSoundTable;
struct GameContent;

// All that loading a world adds to.
struct WorldTables {
  GameContent& content;
  SMapObjectTypeTable& objectTypes;
  SResourceDir& resources;
  SSoundTable& sounds;
};
