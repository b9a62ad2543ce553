#pragma once

namespace tallyfold {

class Program;

// A small scene for the front-end tests: a home screen with a title, a play counter and three
// buttons (Play counts, Shop is not interactable, Options opens an overlay), and the overlay
// "OptionsPanel" with a Close button (Escape closes it too). `state` adds "plays". The
// program's default screen list is left as it is.
void InstallFrontEndTestScene(Program& program);

}  // namespace tallyfold
