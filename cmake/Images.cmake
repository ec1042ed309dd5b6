# Embeds the image manifest in a target, with our artwork and the icons that the manifest names.
# The icons are taken from the installed icon set.
function(tallyra_embed_images target)
    find_path(TALLYRA_ICONS_DIR stopwatch.svg PATH_SUFFIXES share/bootstrap-icons/svg
              PATHS ${CMAKE_SYSTEM_PREFIX_PATH} DOC "The SVG files of Bootstrap Icons" REQUIRED)

    set(root ${PROJECT_SOURCE_DIR})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${root}/images/manifest.json)
    file(READ ${root}/images/manifest.json manifest)
    string(REGEX MATCHALL "\"icon\": \"[^\"]+\"" icons "${manifest}")
    list(REMOVE_DUPLICATES icons)
    list(TRANSFORM icons REPLACE "\"icon\": \"(.+)\"" "${TALLYRA_ICONS_DIR}/\\1.svg")
    # Uncompressed, as the languages.
    qt_add_resources(${target} icons PREFIX /icons BASE ${TALLYRA_ICONS_DIR} FILES ${icons}
                     OPTIONS --no-compress)

    file(GLOB_RECURSE artwork CONFIGURE_DEPENDS ${root}/images/* ${root}/_shadows/*)
    qt_add_resources(${target} artwork PREFIX / BASE ${root} FILES ${artwork}
                     OPTIONS --no-compress)

    # The images that a start kept for the next are of this build only.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${icons} ${artwork})
    set(contents "${manifest}")
    foreach(file IN LISTS icons artwork)
        file(SHA256 ${file} hash)
        string(APPEND contents ${hash})
    endforeach()
    string(SHA256 key "${contents}")
    set_property(SOURCE ${root}/src/platform/images.cpp TARGET_DIRECTORY ${target} APPEND
                 PROPERTY COMPILE_DEFINITIONS TALLYRA_IMAGES_KEY="${key}")
endfunction()
