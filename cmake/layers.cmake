# The layer table: one static library per folder and the libraries each one may use.
#
# Dependencies point down only: a library may use its own code and that of every library it
# reaches through DEPS. Libraries that do not use each other are peers (ui beside services and
# data; SDKTemplate beside battle). scripts/check-layers BUILD_DIR (run by scripts/test after
# the default build, and as the test LayerTable) holds a built tree to the table: the #include
# lines, every header each object read (the compiler's dependency files), every target's links,
# and every symbol a library leaves undefined (defined only in its own or a lower layer).
# docs/ARCHITECTURE.md maps the layers, the frame and the seams.
#
# From the bottom:
#   platform     our engine, device and service stand-ins (math, core, ui, world, ...)
#   framework    the game kit on the platform: dialogs, singletons, save, helpers
#   services     the facade the game logs and asks ads through (GameGlobalManager,
#                QORFirebaseManager), GlobalVariables, the event bus, shared service values
#   data         saved player data and the designer tables, whichever screen reads them
#                (cards, mini-game progress and level tables, leaderboard profile), and the
#                one asset-table reader
#   ui           UI building blocks: the prefab helpers, motion components, tweens, texts
#   shell        counters (gold, gems), audio, camera, tutorial, quests, gift box, settings
#   cards        store, pack opening, card screens, shelf, album
#   SDKTemplate  ads, purchases and the shop (it grants gems and packs); beside battle
#   battle       battles, decks, lobby, leaderboard (the deck editor shows the cards' screens)
#   minigames    the hub, the mini-games and the mode collection (it creates the battle and
#                shows the ads' medium banner in its reward dialog)
#   home         the home screen and the first-screen choice: it opens every screen above
#   app          the program: the game scene, the terminal front end, the headless runner
#   importers    the designer-table importers (workbook to asset files) and the workbook
#                reader under them: linked by the import tool (tools/) and the tests, never
#                by the program, which so carries no zip or XML library (the test
#                ProgramLinksNoImporter checks the built program)
#   tools        the designer tools (tools/): on the importers only
#
# Tests and benchmarks stand above app and may use every library: tests/ also its own headers
# (the test kit in tests/support among them), bench/ its own but nothing of tests/. Nothing in
# the game includes tests/ or bench/.
#
# The seam rule: where a lower layer must call a higher one (back to the home screen, open the
# mini-game hub, make the leaderboard's top rows), the lower layer owns a small hooks struct
# (std::function members, one set per engine through Engine::Extension, beside the code that
# calls it; see shell/HomeHooks.h, data/DataHooks.h, framework/kit/Hooks.h). home/GameHooks.cpp
# installs every member (InstallGameHooks, called by the game scene in app/ before it builds
# anything) and lists every struct (UnsetGameHooks); a program-level test fails when the real
# program leaves a member unset. A new hooks struct goes into both functions; never leave a
# hook that only tests set. Calls inside one layer are direct: no hooks there.

# platform
tallyfold_library(platform_math platform/math)
tallyfold_library(platform_core platform/core DEPS platform_math Threads::Threads)
tallyfold_library(platform_ui platform/ui DEPS platform_core)
tallyfold_library(platform_world platform/world DEPS platform_core platform_ui)
tallyfold_library(platform_audio platform/audio DEPS platform_core)
tallyfold_library(platform_tween platform/tween DEPS platform_ui platform_world)
tallyfold_library(platform_storage platform/storage
  DEPS platform_core SQLite::SQLite3 nlohmann_json::nlohmann_json)
tallyfold_library(platform_services platform/services DEPS platform_storage)
tallyfold_library(platform_render platform/render DEPS platform_ui platform_world PNG::PNG)
tallyfold_library(platform_net platform/net DEPS Threads::Threads CURL::libcurl)
# The workbook reader is no part of `platform`: only the importers use it.
tallyfold_library(platform_workbook platform/workbook DEPS PkgConfig::LIBZIP pugixml::pugixml)

add_library(platform INTERFACE)
target_link_libraries(platform INTERFACE platform_math platform_core platform_ui platform_world
  platform_audio platform_tween platform_storage platform_services platform_render platform_net)

# the game
tallyfold_library(framework framework DEPS platform)
tallyfold_library(game_services services DEPS framework)
tallyfold_library(game_data data DEPS game_services)
tallyfold_library(game_ui ui DEPS framework)
tallyfold_library(game_shell shell DEPS game_data game_ui)
tallyfold_library(game_cards cards DEPS game_shell)
tallyfold_library(game_sdk SDKTemplate DEPS game_cards)
tallyfold_library(game_battle battle DEPS game_cards)
tallyfold_library(game_minigames minigames DEPS game_battle game_sdk)
tallyfold_library(game_home home DEPS game_minigames)

# the designer tools' importers, beside the game rather than in it
tallyfold_library(game_importers importers DEPS game_shell platform_workbook)

# app (app/CMakeLists.txt builds the program library tallyfold_app on these)
set(TALLYFOLD_APP_DEPS game_home)

# the designer tools (tools/)
set(TALLYFOLD_TOOLS_DEPS game_importers)
