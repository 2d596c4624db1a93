#pragma once

#include <filesystem>

// What a case puts in a file's place that is no file which can be read.
enum class NoFile { Folder, LinkToNothing, Pipe };

// The folder of `path` must be there; the link leads to a "gone.pdb" beside it.
void PutInPlace(const std::filesystem::path& path, NoFile thing);
