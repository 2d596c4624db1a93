#pragma once

struct WorldContext;

// The player has raised a hand against a person. People take no harm, but it is a crime.
void ReportAssault(const WorldContext& world);
