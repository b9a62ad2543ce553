#pragma once

// The states of the game and of a playable mode.
enum class EGameState { MainMenu = 0, GamePlay = 1, GameOver = 2, Pause = 3, Win = 4 };
