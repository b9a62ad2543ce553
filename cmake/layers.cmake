# The layers and what each may call. Dependencies point down only.

# platform: our engine, device and service stand-ins
tallyfold_library(platform_math platform/math)
tallyfold_library(platform_core platform/core DEPS platform_math Threads::Threads)
tallyfold_library(platform_ui platform/ui DEPS platform_core)
tallyfold_library(platform_world platform/world DEPS platform_core)
tallyfold_library(platform_audio platform/audio DEPS platform_core)
tallyfold_library(platform_tween platform/tween DEPS platform_ui platform_world)
tallyfold_library(platform_storage platform/storage
  DEPS platform_core SQLite::SQLite3 nlohmann_json::nlohmann_json)
tallyfold_library(platform_services platform/services DEPS platform_storage)

add_library(platform INTERFACE)
target_link_libraries(platform INTERFACE platform_math platform_core platform_ui platform_world
  platform_audio platform_tween platform_storage platform_services)

# subsystem 1
tallyfold_library(framework framework DEPS platform)
