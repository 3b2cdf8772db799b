/*
 * Defines Init with an empty body that ignores both arguments.
 */
#include "Scripts/TowerSpawner.h"

void TowerSpawner::Init(const TowerInfo&, Team) {}
