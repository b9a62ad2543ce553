#pragma once

namespace tallyfold {

class Program;

// A small stand-in scene for the front end until the game's scenes exist: a home screen
// with a title, a play counter and three buttons (Play counts, Shop is not interactable,
// Options opens an overlay), and the overlay "OptionsPanel" with a Close button (Escape
// closes it too). `state` adds "plays".
void InstallDemo(Program& program);

}  // namespace tallyfold
