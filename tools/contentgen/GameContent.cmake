# kalverin_game_content(<target> SOURCE <folder> OUTPUT <folder> [ALL])
#
# Turns a content source folder into a game folder: <OUTPUT>/content and
# <OUTPUT>/music, each also packed into its ".pak" beside it. Below SOURCE,
# files under "music/" go to the music folder, everything else to the
# content folder at the same relative path:
#   *.pic   picture manifest -> <name>.<ext> (or _<name>_comp.<ext>), contentgen
#   *.font  font manifest    -> <name>.fnt and <name>_0.png, fontgen (a
#           "fallback" face gives the characters the "source" lacks)
#   *.snd   sound manifest   -> <name>.ogg, contentgen
#   *.say   voice line       -> <name>.ogg, espeak-ng then oggenc (left out,
#           with a note, when either is missing)
#   effects/**/*.xml  effect description -> <name>.pyro, effectgen (remade
#           when a picture beside it changes)
#   *.page  page manifest    -> <name>.png and atlases/<name>.xml, atlaspack: the
#           pictures ("picture = <picture or font page>") and sheets ("sheet =
#           <sheet picture>") it names packed onto one texture; a packed
#           sheet's atlas file is rewritten onto the page instead of copied
#   other   copied as it is (CMakeLists.txt, README.md and dot-files are left out)
# Each file is made by its own rule, so a rebuild remakes only what changed.

set(KALVERIN_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH
    "Folder of the TrueType fonts named by font manifests (fonts-dejavu-core)")
set(KALVERIN_FALLBACK_FONT_DIR "/usr/share/fonts/truetype/droid" CACHE PATH
    "Folder of the fallback fonts named by font manifests (fonts-droid-fallback)")

# The value of the first "key = value" line of a manifest, or empty.
function(_kalverin_manifest_value file key out)
  file(STRINGS ${file} lines ENCODING UTF-8 REGEX "^[ \t]*${key}[ \t]*=")
  set(value "")
  if(lines)
    list(GET lines 0 line)
    string(REGEX REPLACE "^[ \t]*${key}[ \t]*=" "" value "${line}")
    string(STRIP "${value}" value)
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The manifest's "name", defaulting to the file's own base name.
function(_kalverin_asset_name file out)
  _kalverin_manifest_value(${file} name value)
  if(value STREQUAL "")
    get_filename_component(value ${file} NAME_WE)
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The file extension of a picture format.
function(_kalverin_picture_extension format out)
  if(format MATCHES "^png")
    set(ext png)
  elseif(format MATCHES "^tga")
    set(ext tga)
  elseif(format MATCHES "^zif")
    set(ext zif)
  elseif(format STREQUAL "jpg" OR format STREQUAL "jpa")
    set(ext ${format})
  else()
    message(FATAL_ERROR "unknown picture format '${format}'")
  endif()
  set(${out} ${ext} PARENT_SCOPE)
endfunction()

find_program(KALVERIN_ESPEAK espeak-ng)
find_program(KALVERIN_OGGENC oggenc)

function(kalverin_game_content target)
  cmake_parse_arguments(G "ALL" "SOURCE;OUTPUT" "" ${ARGN})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${G_SOURCE} ${G_SOURCE}/*)
  list(SORT files)
  list(FILTER files EXCLUDE REGEX "(^|/)(\\.[^/]*|CMakeLists\\.txt|README\\.md)$")
  set(content_outputs "")
  set(music_outputs "")

  # The atlases of sheets that pages take: atlaspack writes them.
  foreach(rel IN LISTS files)
    get_filename_component(ext ${rel} LAST_EXT)
    if(ext STREQUAL ".pic")
      _kalverin_asset_name(${G_SOURCE}/${rel} name)
      _kalverin_manifest_value(${G_SOURCE}/${rel} atlas sheet_atlas_${name})
    elseif(ext STREQUAL ".page")
      file(STRINGS ${G_SOURCE}/${rel} sheet_lines ENCODING UTF-8 REGEX "^[ \t]*sheet[ \t]*=")
      foreach(line IN LISTS sheet_lines)
        string(REGEX REPLACE "^[ \t]*sheet[ \t]*=[ \t]*" "" sheet "${line}")
        string(STRIP "${sheet}" sheet)
        list(APPEND paged_sheets ${sheet})
      endforeach()
    endif()
  endforeach()
  foreach(sheet IN LISTS paged_sheets)
    if("${sheet_atlas_${sheet}}" STREQUAL "")
      message(FATAL_ERROR "a page takes '${sheet}', which is no sheet picture with an atlas")
    endif()
    set(paged_atlas_${sheet_atlas_${sheet}} TRUE)
  endforeach()

  # Fonts first: pictures with labels depend on them.
  foreach(rel IN LISTS files)
    if(rel MATCHES "^music/")
      string(REGEX REPLACE "^music/" "" dest_rel ${rel})
      set(folder music)
    else()
      set(dest_rel ${rel})
      set(folder content)
    endif()
    set(src ${G_SOURCE}/${rel})
    get_filename_component(dest_dir ${G_OUTPUT}/${folder}/${dest_rel} DIRECTORY)
    get_filename_component(ext ${rel} LAST_EXT)
    if(ext STREQUAL ".font")
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src})
      _kalverin_asset_name(${src} name)
      _kalverin_manifest_value(${src} source face)
      _kalverin_manifest_value(${src} size size)
      _kalverin_manifest_value(${src} characters chars)
      _kalverin_manifest_value(${src} fallback fallback)
      if(NOT IS_ABSOLUTE "${face}")
        set(face ${KALVERIN_FONT_DIR}/${face})
      endif()
      set(fallback_options "")
      set(fallback_deps "")
      if(NOT fallback STREQUAL "")
        if(NOT IS_ABSOLUTE "${fallback}")
          set(fallback ${KALVERIN_FALLBACK_FONT_DIR}/${fallback})
        endif()
        if(EXISTS ${fallback})
          set(fallback_options --fallback ${fallback})
          set(fallback_deps ${fallback})
        else()
          message(STATUS "${rel}: no fallback font ${fallback}; its characters are left out")
        endif()
      endif()
      set(out ${dest_dir}/${name}.fnt ${dest_dir}/${name}_0.png)
      add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dest_dir}
        COMMAND fontgen ${dest_dir} ${name} --font ${face} ${fallback_options} --size ${size}
                --chars "${chars}"
        DEPENDS ${src} ${face} ${fallback_deps} fontgen
        COMMENT "Font ${name}" VERBATIM)
      set(font_${name} ${dest_dir}/${name}.fnt)
      set(picture_file_${name}_0 ${dest_dir}/${name}_0.png)
      list(APPEND ${folder}_outputs ${out})
    endif()
    set(dest_dir_${rel} ${dest_dir})
    set(folder_${rel} ${folder})
    set(dest_rel_${rel} ${dest_rel})
  endforeach()

  foreach(rel IN LISTS files)
    set(src ${G_SOURCE}/${rel})
    set(dest_dir ${dest_dir_${rel}})
    set(folder ${folder_${rel}})
    get_filename_component(ext ${rel} LAST_EXT)
    if(ext STREQUAL ".font" OR ext STREQUAL ".page" OR paged_atlas_${rel})
      continue()
    elseif(ext STREQUAL ".pic")
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src})
      _kalverin_asset_name(${src} name)
      _kalverin_manifest_value(${src} format format)
      _kalverin_manifest_value(${src} layout layout)
      _kalverin_manifest_value(${src} font font)
      _kalverin_manifest_value(${src} atlas atlas)
      _kalverin_picture_extension("${format}" file_ext)
      set(file_name ${name}.${file_ext})
      if(layout STREQUAL "composite" AND NOT file_ext STREQUAL "zif")
        set(file_name _${name}_comp.${file_ext})
      endif()
      set(options "")
      set(deps ${src} contentgen)
      if(NOT font STREQUAL "")
        if(NOT DEFINED font_${font})
          message(FATAL_ERROR "${rel}: no font manifest makes '${font}'")
        endif()
        list(APPEND options --font ${font_${font}})
        list(APPEND deps ${font_${font}})
      endif()
      if(NOT atlas STREQUAL "")
        list(APPEND options --atlas ${G_SOURCE}/${atlas})
        list(APPEND deps ${G_SOURCE}/${atlas})
      endif()
      set(out ${dest_dir}/${file_name})
      set(picture_file_${name} ${out})
      add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dest_dir}
        COMMAND contentgen picture ${src} ${out} ${options}
        DEPENDS ${deps}
        COMMENT "Picture ${file_name}" VERBATIM)
    elseif(ext STREQUAL ".snd")
      _kalverin_asset_name(${src} name)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src})
      set(out ${dest_dir}/${name}.ogg)
      add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dest_dir}
        COMMAND contentgen sound ${src} ${out}
        DEPENDS ${src} contentgen
        COMMENT "Sound ${name}.ogg" VERBATIM)
    elseif(ext STREQUAL ".say")
      _kalverin_asset_name(${src} name)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src})
      if(NOT KALVERIN_ESPEAK OR NOT KALVERIN_OGGENC)
        message(STATUS "Voice line ${name} left out: espeak-ng and oggenc are needed")
        continue()
      endif()
      _kalverin_manifest_value(${src} voice voice)
      _kalverin_manifest_value(${src} speed speed)
      _kalverin_manifest_value(${src} pitch pitch)
      _kalverin_manifest_value(${src} text text)
      set(wav ${CMAKE_CURRENT_BINARY_DIR}/voice/${name}.wav)
      set(out ${dest_dir}/${name}.ogg)
      add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dest_dir} ${CMAKE_CURRENT_BINARY_DIR}/voice
        COMMAND ${KALVERIN_ESPEAK} -v ${voice} -s ${speed} -p ${pitch} -w ${wav} ${text}
        COMMAND ${KALVERIN_OGGENC} -Q -q 3 -o ${out} ${wav}
        DEPENDS ${src}
        COMMENT "Voice line ${name}.ogg" VERBATIM)
    elseif(folder STREQUAL "content" AND rel MATCHES "^effects/.*\\.xml$")
      get_filename_component(name ${rel} NAME_WLE)
      get_filename_component(src_dir ${src} DIRECTORY)
      file(GLOB frames CONFIGURE_DEPENDS ${src_dir}/*.png)
      set(out ${dest_dir}/${name}.pyro)
      add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dest_dir}
        COMMAND effectgen ${src} ${out}
        DEPENDS ${src} ${frames} effectgen
        COMMENT "Effect ${name}.pyro" VERBATIM)
    else()
      set(out ${G_OUTPUT}/${folder}/${dest_rel_${rel}})
      add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E copy ${src} ${out}
        DEPENDS ${src}
        VERBATIM)
    endif()
    list(APPEND ${folder}_outputs ${out})
  endforeach()

  # Pages last: they take the pictures made above.
  foreach(rel IN LISTS files)
    get_filename_component(ext ${rel} LAST_EXT)
    if(NOT ext STREQUAL ".page")
      continue()
    endif()
    set(src ${G_SOURCE}/${rel})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src})
    _kalverin_asset_name(${src} name)
    _kalverin_manifest_value(${src} padding padding)
    if(padding STREQUAL "")
      set(padding 0)
    endif()
    file(STRINGS ${src} lines ENCODING UTF-8 REGEX "^[ \t]*(picture|sheet)[ \t]*=")
    set(arguments "")
    set(deps ${src} atlaspack)
    set(page_png ${dest_dir_${rel}}/${name}.png)
    set(page_xml ${G_OUTPUT}/content/atlases/${name}.xml)
    set(outs ${page_png} ${page_xml})
    foreach(line IN LISTS lines)
      string(REGEX MATCH "^[ \t]*(picture|sheet)" kind "${line}")
      string(STRIP "${kind}" kind)
      string(REGEX REPLACE "^[ \t]*(picture|sheet)[ \t]*=[ \t]*" "" item "${line}")
      string(STRIP "${item}" item)
      if(NOT DEFINED picture_file_${item})
        message(FATAL_ERROR "${rel}: no picture or font page '${item}'")
      endif()
      list(APPEND deps ${picture_file_${item}})
      if(kind STREQUAL "sheet")
        set(moved ${G_OUTPUT}/content/${sheet_atlas_${item}})
        list(APPEND arguments sheet ${picture_file_${item}} ${G_SOURCE}/${sheet_atlas_${item}}
             ${moved})
        list(APPEND deps ${G_SOURCE}/${sheet_atlas_${item}})
        list(APPEND outs ${moved})
      else()
        list(APPEND arguments picture ${item} ${picture_file_${item}})
      endif()
    endforeach()
    add_custom_command(OUTPUT ${outs}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dest_dir_${rel}} ${G_OUTPUT}/content/atlases
      COMMAND atlaspack ${name} ${padding} ${page_png} ${page_xml} ${arguments}
      DEPENDS ${deps}
      COMMENT "Page ${name}" VERBATIM)
    list(APPEND content_outputs ${outs})
  endforeach()

  set(all_outputs "")
  foreach(folder content music)
    if(${folder}_outputs)
      add_custom_command(OUTPUT ${G_OUTPUT}/${folder}.pak
        COMMAND pack ${G_OUTPUT}/${folder} ${G_OUTPUT}/${folder}.pak
        DEPENDS ${${folder}_outputs} pack
        COMMENT "Package ${folder}.pak" VERBATIM)
      list(APPEND all_outputs ${${folder}_outputs} ${G_OUTPUT}/${folder}.pak)
    endif()
  endforeach()
  if(G_ALL)
    add_custom_target(${target} ALL DEPENDS ${all_outputs})
  else()
    add_custom_target(${target} DEPENDS ${all_outputs})
  endif()
endfunction()
