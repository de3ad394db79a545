# libspng has no CMake package of its own: finds its header and library (the static one
# of the cross build, Debian's shared one natively) and makes the target SPNG::SPNG.
find_package(ZLIB REQUIRED)
find_path(SPNG_INCLUDE_DIR spng.h)
find_library(SPNG_LIBRARY NAMES spng spng_static)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(SPNG REQUIRED_VARS SPNG_LIBRARY SPNG_INCLUDE_DIR)
if(SPNG_FOUND AND NOT TARGET SPNG::SPNG)
  add_library(SPNG::SPNG UNKNOWN IMPORTED)
  set_target_properties(SPNG::SPNG PROPERTIES IMPORTED_LOCATION "${SPNG_LIBRARY}"
                        INTERFACE_INCLUDE_DIRECTORIES "${SPNG_INCLUDE_DIR}"
                        INTERFACE_LINK_LIBRARIES ZLIB::ZLIB)
  # The header declares its functions as DLL imports on Windows unless told otherwise.
  if(WIN32 AND SPNG_LIBRARY MATCHES "\\.a$")
    set_property(TARGET SPNG::SPNG PROPERTY INTERFACE_COMPILE_DEFINITIONS SPNG_STATIC)
  endif()
endif()
mark_as_advanced(SPNG_INCLUDE_DIR SPNG_LIBRARY)
