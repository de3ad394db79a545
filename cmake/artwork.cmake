# The program's artwork, rendered from its vector sources at build time (rsvg-convert and
# ImageMagick, through resources/make_artwork.sh), and the enum of the tool bar's images.
#
# tessera_add_artwork(TARGET RESOURCES_DIR) makes TARGET, an object library holding the
# compiled artwork.rc, and writes generated/tool_images.h: one ToolImage per file of
# artwork/tools/, in file-name order (the order of the rendered strips). Adding a tool
# image is adding its SVG file; its enum value is the file name in PascalCase
# (zoom_in.svg: ToolImage::ZoomIn).
find_program(TESSERA_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(TESSERA_IMAGEMAGICK convert REQUIRED)

function(tessera_tool_image_enum svgs header)
  set(values "")
  foreach(svg ${svgs})
    get_filename_component(name ${svg} NAME_WE)
    string(REPLACE "_" ";" words ${name})
    set(value "")
    foreach(word ${words})
      string(SUBSTRING ${word} 0 1 first)
      string(SUBSTRING ${word} 1 -1 rest)
      string(TOUPPER ${first} first)
      string(APPEND value ${first}${rest})
    endforeach()
    string(APPEND values "    ${value},  // ${name}.svg\n")
  endforeach()
  list(LENGTH svgs TOOL_IMAGE_COUNT)
  set(TOOL_IMAGE_VALUES "${values}")
  configure_file(${CMAKE_SOURCE_DIR}/cmake/tool_images.h.in ${header} @ONLY)
endfunction()

function(tessera_add_artwork target resources)
  set(out ${CMAKE_BINARY_DIR}/generated/artwork)
  file(GLOB tools CONFIGURE_DEPENDS ${resources}/artwork/tools/*.svg)
  file(GLOB marks CONFIGURE_DEPENDS ${resources}/artwork/marks/*.svg)
  file(GLOB icons CONFIGURE_DEPENDS ${resources}/artwork/icons/*.svg)
  list(SORT tools)
  tessera_tool_image_enum("${tools}" ${CMAKE_BINARY_DIR}/generated/tool_images.h)

  set(outputs "")
  foreach(size 16 20 24 28 32)
    list(APPEND outputs ${out}/tools_${size}.bmp)
    foreach(svg ${marks})
      get_filename_component(name ${svg} NAME_WE)
      list(APPEND outputs ${out}/${name}_${size}.bmp)
    endforeach()
  endforeach()
  foreach(svg ${icons})
    get_filename_component(name ${svg} NAME_WE)
    list(APPEND outputs ${out}/${name}.ico)
  endforeach()
  add_custom_command(OUTPUT ${outputs}
                     COMMAND ${resources}/make_artwork.sh ${out}
                     DEPENDS ${resources}/make_artwork.sh ${tools} ${marks} ${icons}
                     COMMENT "Rendering the artwork"
                     VERBATIM)
  add_library(${target} OBJECT ${resources}/artwork.rc)
  set_source_files_properties(${resources}/artwork.rc PROPERTIES OBJECT_DEPENDS "${outputs}")
endfunction()
