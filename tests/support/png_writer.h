#pragma once

#include <filesystem>

#include "platform/host.h"

// Writes RGB565 pixels as a PNG file: `WritePng(path, {{width, height}, pixels})`.
bool WritePng(const std::filesystem::path& path, const HostPicture& picture);
