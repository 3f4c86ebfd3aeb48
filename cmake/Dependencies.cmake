# Everything comes from the system; scripts/packages.txt names the Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(JNI REQUIRED COMPONENTS JVM)

pkg_check_modules(LIBRARY_DEPS REQUIRED IMPORTED_TARGET
    jsoncpp zlib minizip libcurl libxml-2.0 egl glesv2 pangocairo sdl2 SDL2_image SDL2_mixer alsa)

# What every target needs in order to include the project's headers.
add_library(tovra_common INTERFACE)
target_include_directories(tovra_common INTERFACE ${PROJECT_SOURCE_DIR})
target_link_libraries(tovra_common INTERFACE fmt::fmt Threads::Threads)
