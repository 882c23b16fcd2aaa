# The `assets` target: sheets and the font are copied, and sounds rendered, to "assets" beside the executables.

find_file(ZOMILO_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)

set(render_sound ${PROJECT_SOURCE_DIR}/tools/render-sound)
set(built_assets ${PROJECT_BINARY_DIR}/assets/font.ttf)
configure_file(${ZOMILO_FONT} ${built_assets} COPYONLY)

file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} assets/*.svg assets/*.sox assets/*.abc)
foreach(asset IN LISTS asset_sources)
    set(source ${PROJECT_SOURCE_DIR}/${asset})
    set(built ${PROJECT_BINARY_DIR}/${asset})
    if(asset MATCHES "\\.svg$")
        add_custom_command(OUTPUT ${built} DEPENDS ${source} COMMAND cp ${source} ${built}
            COMMENT "Copying ${asset}" VERBATIM)
    else()
        cmake_path(REPLACE_EXTENSION built LAST_ONLY .wav)
        # The presets share one cache, so that a sound is rendered once for all of them.
        add_custom_command(OUTPUT ${built} DEPENDS ${source} ${render_sound}
            COMMAND ${render_sound} ${source} ${built} ${PROJECT_BINARY_DIR}/../sound-cache
            COMMENT "Rendering ${asset}" VERBATIM)
    endif()
    list(APPEND built_assets ${built})
endforeach()
add_custom_target(assets DEPENDS ${built_assets})
