# The layers and what each may call. Dependencies point down only.

# platform: our engine, device and service stand-ins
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
tallyfold_library(platform_workbook platform/workbook DEPS PkgConfig::LIBZIP pugixml::pugixml)

add_library(platform INTERFACE)
target_link_libraries(platform INTERFACE platform_math platform_core platform_ui platform_world
  platform_audio platform_tween platform_storage platform_services platform_render platform_net platform_workbook)

# subsystem 1
tallyfold_library(framework framework DEPS platform)

# subsystems 2-8: the game. They call each other where the game's design says so (the home
# screen opens the store, the store pays through the gold counter, the services grant packs),
# so they link as one group; each stands only on framework and platform below.
tallyfold_library(game_data data DEPS framework)
tallyfold_library(game_ui ui DEPS framework)
tallyfold_library(game_shell shell DEPS framework)
tallyfold_library(game_cards cards DEPS framework)
tallyfold_library(game_battle battle DEPS framework)
tallyfold_library(game_minigames minigames DEPS framework)
tallyfold_library(game_sdk SDKTemplate DEPS framework)

set(game_static)
set(game_empty)
foreach(lib game_data game_ui game_shell game_cards game_battle game_minigames game_sdk)
  get_target_property(kind ${lib} TYPE)
  if(kind STREQUAL "STATIC_LIBRARY")
    list(APPEND game_static ${lib})
  else()
    list(APPEND game_empty ${lib})
  endif()
endforeach()
add_library(game INTERFACE)
list(JOIN game_static "," game_group)
if(game_static)
  target_link_libraries(game INTERFACE "$<LINK_GROUP:RESCAN,${game_group}>")
endif()
target_link_libraries(game INTERFACE framework ${game_empty})
