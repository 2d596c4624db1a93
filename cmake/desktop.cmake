# What the desktop shows of the game: its menu entry, its icon in the icon theme, its entry in the
# software centres, and the window's own icon and class, which tie the window to the entry. The
# icon is one drawing, content/desktop/icon.svg, which the packer renders at every size.

# Reverse-DNS, from the domain of the support address. The menu entry, the icon, the AppStream
# data and the window's class are all named by it.
set(VALDRUNE_APP_ID example.valdrune.Valdrune)

set(desktop_sources ${PROJECT_SOURCE_DIR}/content/desktop)
set(desktop_dir ${PROJECT_BINARY_DIR}/desktop)
set(icon_sizes 16 32 48 64 128 256)
set(window_icon_size 128)
# The icon imports the shared colours and shapes.
file(GLOB art_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/art/*.svg)
set(icon_sources ${desktop_sources}/icon.svg ${art_files})
set(pack_icon valdrune-pack --content ${PROJECT_SOURCE_DIR}/content)

set(icon_files ${desktop_dir}/icons/scalable.svg)
foreach(size ${icon_sizes})
  list(APPEND icon_files ${desktop_dir}/icons/${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND ${pack_icon} icon ${desktop_sources}/icon.svg ${desktop_dir}/icons ${icon_sizes}
  DEPENDS valdrune-pack ${icon_sources}
  COMMENT "Drawing the game's icon"
  VERBATIM)

configure_file(${desktop_sources}/valdrune.desktop.in ${desktop_dir}/${VALDRUNE_APP_ID}.desktop
               @ONLY)
configure_file(${desktop_sources}/valdrune.metainfo.xml.in
               ${desktop_dir}/${VALDRUNE_APP_ID}.metainfo.xml @ONLY)

# Whatever builds the game also makes what installs beside it.
add_custom_target(desktop_files ALL DEPENDS ${icon_files})
if(TARGET valdrune)
  add_dependencies(valdrune desktop_files)
endif()

# The window's icon is compiled in, and its class is the id: `#include "window_icon_pixels.h"`.
set(window_icon_header ${desktop_dir}/include/window_icon_pixels.h)
add_custom_command(
  OUTPUT ${window_icon_header}
  COMMAND ${pack_icon} icon-pixels ${desktop_sources}/icon.svg ${window_icon_size} ${window_icon_header}
  DEPENDS valdrune-pack ${icon_sources}
  COMMENT "Drawing the window's icon"
  VERBATIM)
add_custom_target(window_icon DEPENDS ${window_icon_header})
add_library(valdrune_desktop INTERFACE)
target_include_directories(valdrune_desktop INTERFACE ${desktop_dir}/include)
target_compile_definitions(valdrune_desktop INTERFACE VALDRUNE_APP_ID="${VALDRUNE_APP_ID}")
add_dependencies(valdrune_desktop window_icon)
target_link_libraries(valdrune_sdl PRIVATE valdrune_desktop)

install(FILES ${desktop_dir}/${VALDRUNE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_dir}/${VALDRUNE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
set(icon_theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${desktop_dir}/icons/scalable.svg DESTINATION ${icon_theme}/scalable/apps
        RENAME ${VALDRUNE_APP_ID}.svg)
foreach(size ${icon_sizes})
  install(FILES ${desktop_dir}/icons/${size}.png DESTINATION ${icon_theme}/${size}x${size}/apps
          RENAME ${VALDRUNE_APP_ID}.png)
endforeach()
