#pragma once

#include <string>
#include <vector>

// Installs every hook through which a lower layer calls a higher one (HomeHooks, DataHooks,
// BattleHooks, CardTileLinks) for the current engine. The game scene calls it before it builds
// anything.
void InstallGameHooks();

// The shell's calls into the ads layer (the ads' members of HomeHooks): the program installs
// them before the splash scene, whose app-open offer comes before the game scene;
// InstallGameHooks does too.
void InstallServiceHooks();

// "Struct.member" of every hook of the current engine that is not installed. A new hooks
// struct is added here and in InstallGameHooks.
std::vector<std::string> UnsetGameHooks();
