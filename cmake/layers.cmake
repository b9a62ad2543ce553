# The layers and what each may call. Dependencies point down only.

# platform: our engine, device and service stand-ins
tallyfold_library(platform_math platform/math)
tallyfold_library(platform_core platform/core)
target_link_libraries(platform_core PUBLIC platform_math Threads::Threads)
tallyfold_library(platform_ui platform/ui)
target_link_libraries(platform_ui PUBLIC platform_core)
tallyfold_library(platform_world platform/world)
target_link_libraries(platform_world PUBLIC platform_core)
tallyfold_library(platform_audio platform/audio)
target_link_libraries(platform_audio PUBLIC platform_core)
tallyfold_library(platform_tween platform/tween)
target_link_libraries(platform_tween PUBLIC platform_ui platform_world)
tallyfold_library(platform_storage platform/storage)
target_link_libraries(platform_storage PUBLIC platform_core SQLite::SQLite3 nlohmann_json::nlohmann_json)
tallyfold_library(platform_services platform/services)
target_link_libraries(platform_services PUBLIC platform_storage)

add_library(platform INTERFACE)
target_link_libraries(platform INTERFACE platform_math platform_core platform_ui platform_world
  platform_audio platform_tween platform_storage platform_services)

# subsystem 1
tallyfold_library(framework framework)
target_link_libraries(framework PUBLIC platform)
