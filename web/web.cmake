# The browser build: libraries from web/build-libs.sh (CMAKE_PREFIX_PATH names its prefix) and
# the two programs linked from the same objects: kilat.html for the page and kilat-node.js,
# which reads and writes the machine's files under node (the golden replay).
# SDL2_image asks for libpng even when its own PNG code is built in; nothing of libpng is used.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2 REQUIRED CONFIG)
find_package(Freetype REQUIRED)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)
set(KILAT_LIBRARIES SDL2::SDL2-static SDL2_ttf::SDL2_ttf-static SDL2_image::SDL2_image-static
    box2d::box2d)
# The experimental coroutine header is all this libc++ has (see platform/core/coroutine.h).
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sEXIT_RUNTIME=0)

# The page's side of a run, compiled only here.
file(GLOB KILAT_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web/*.cpp)
set(KILAT_FONT_DIR /usr/share/fonts/truetype/dejavu)
set(KILAT_WEB_DIR ${CMAKE_CURRENT_SOURCE_DIR}/web)

function(kilat_web_targets)
  target_sources(kilat_platform PRIVATE ${KILAT_WEB_SOURCES})
  set_target_properties(kilat PROPERTIES SUFFIX .html)
  target_link_options(kilat PRIVATE -sMINIFY_HTML=0 -lidbfs.js -sENVIRONMENT=web
    -sEXPORTED_RUNTIME_METHODS=['FS','UTF8ToString']
    --shell-file ${KILAT_WEB_DIR}/shell.html
    --js-library ${KILAT_WEB_DIR}/library_kilat.js
    --pre-js ${KILAT_WEB_DIR}/pre.js
    "--preload-file=${KILAT_FONT_DIR}/DejaVuSans.ttf@${KILAT_FONT_DIR}/DejaVuSans.ttf"
    "--preload-file=${KILAT_FONT_DIR}/DejaVuSans-Bold.ttf@${KILAT_FONT_DIR}/DejaVuSans-Bold.ttf")
  configure_file(${KILAT_WEB_DIR}/kilat-page.js ${CMAKE_BINARY_DIR}/kilat-page.js COPYONLY)
  set_property(TARGET kilat APPEND PROPERTY LINK_DEPENDS
    ${KILAT_WEB_DIR}/shell.html ${KILAT_WEB_DIR}/library_kilat.js ${KILAT_WEB_DIR}/pre.js)

  add_executable(kilat-node ${CMAKE_CURRENT_SOURCE_DIR}/src/main.cpp)
  target_link_libraries(kilat-node PRIVATE kilat_game)
  target_compile_definitions(kilat-node PRIVATE KILAT_VERSION="${PROJECT_VERSION}")
  file(COPY ${KILAT_WEB_DIR}/kilat-node.sh DESTINATION ${CMAKE_BINARY_DIR}
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
    WORLD_EXECUTE)
  target_link_options(kilat-node PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1
    --js-library ${KILAT_WEB_DIR}/library_kilat.js)
endfunction()
