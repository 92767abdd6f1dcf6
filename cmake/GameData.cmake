# add_game_data(GAME SOURCE_DIR OUT_DIR ASSETC): the build rules of a game's data files.
#
# The recipe (SOURCE_DIR/recipe.txt, one line per file: kind, output, source, options) is read when
# CMake configures, and again whenever it changes. Each data file is the declared output of a rule
# of its own, `assetc one` run in SOURCE_DIR, which depends on its source, on the files that source
# names (a scene's palette, pixel art, the scenes it draws and its fonts, read the same way and
# also watched for changes) and on assetc. So a deleted data file is made again, and a changed
# source remakes only the files made from it (a changed recipe line too, under Ninja, which
# remakes a file whose command changed). Files the recipe does not name, such as the game's
# score file beside its data, are no rule's output: no build writes or removes them.
#
# The target data_GAME builds them all. ASSETC is the assetc target or program.

# The default font of a scene's text and glyphs (tools/assetc/FORMATS.md).
set(GAME_DATA_DEFAULT_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)

# _scene_inputs(SCENE RESULT): SCENE and every file it names, with the files named by the scenes it
# draws, as absolute paths. Only names of files that exist count: a word of a comment that looks
# like a file name adds at most a needless dependency, never a missing one.
function(_scene_inputs scene result)
  set(pending ${scene})
  set(seen "")
  set(inputs "")
  while(pending)
    list(POP_FRONT pending file)
    if(file IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${file})
    list(APPEND inputs ${file})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    get_filename_component(folder ${file} DIRECTORY)
    file(STRINGS ${file} lines)
    foreach(line IN LISTS lines)
      if(line MATCHES "^[ \t]*#")
        continue()
      endif()
      string(REGEX MATCHALL "[^ \t\"=]+\\.(pal|pix|scene)([ \t\"]|$)" names "${line}")
      string(REGEX MATCHALL "font=[^ \t\"]+" fonts "${line}")
      if(line MATCHES "^[ \t]*(text|glyphs)[ \t]" AND NOT fonts)
        list(APPEND inputs ${GAME_DATA_DEFAULT_FONT})
      endif()
      foreach(name IN LISTS names fonts)
        string(REGEX REPLACE "^font=" "" name "${name}")
        string(REGEX REPLACE "[ \t\"]$" "" name "${name}")
        get_filename_component(path "${name}" ABSOLUTE BASE_DIR ${folder})
        if(NOT EXISTS ${path})
          continue()
        endif()
        if(path MATCHES "\\.scene$")
          list(APPEND pending ${path})
        else()
          list(APPEND inputs ${path})
        endif()
      endforeach()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES inputs)
  set(${result} ${inputs} PARENT_SCOPE)
endfunction()

# _recipe_source(TEXT SOURCE OPTIONS): splits what follows a recipe line's output into its source
# (a word, or a double-quoted text with \" and \\ escapes) and its options (a list of words).
function(_recipe_source text source options)
  if(text MATCHES "^\"((\\\\.|[^\"\\\\])*)\"(.*)$")
    set(word "${CMAKE_MATCH_1}")
    set(rest "${CMAKE_MATCH_3}")
    string(REPLACE "\\\"" "\"" word "${word}")
    string(REPLACE "\\\\" "\\" word "${word}")
  elseif(text MATCHES "^([^ \t]+)(.*)$")
    set(word "${CMAKE_MATCH_1}")
    set(rest "${CMAKE_MATCH_2}")
  else()
    set(word "")
    set(rest "")
  endif()
  string(REGEX REPLACE "[ \t]+#.*$" "" rest "${rest}")
  string(STRIP "${rest}" rest)
  string(REGEX REPLACE "[ \t]+" ";" rest "${rest}")
  set(${source} "${word}" PARENT_SCOPE)
  set(${options} "${rest}" PARENT_SCOPE)
endfunction()

function(add_game_data game source_dir out_dir assetc)
  set(recipe ${source_dir}/recipe.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${recipe})
  file(STRINGS ${recipe} lines)
  set(outputs "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    if(NOT line MATCHES "^([^ \t]+)[ \t]+([^ \t]+)[ \t]+(.+)$")
      message(FATAL_ERROR "${recipe}: a line without kind, output and source: ${line}")
    endif()
    set(kind ${CMAKE_MATCH_1})
    set(output ${CMAKE_MATCH_2})
    _recipe_source("${CMAKE_MATCH_3}" source options)

    if(kind MATCHES "^(bmp8|bmp24|png)$")
      get_filename_component(scene "${source}" ABSOLUTE BASE_DIR ${source_dir})
      _scene_inputs(${scene} inputs)
    elseif(kind MATCHES "^(wav|ogg|font|copy)$")
      get_filename_component(inputs "${source}" ABSOLUTE BASE_DIR ${source_dir})
    elseif(kind STREQUAL "speech")
      set(inputs "")  # the text is in the recipe
    else()
      # A kind this file does not know: every source of the game (assetc judges the line).
      file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${source_dir}/*)
    endif()

    set(target ${out_dir}/${output})
    add_custom_command(
      OUTPUT ${target}
      COMMAND ${assetc} one ${kind} ${target} ${source} ${options}
      # assetc leaves a file whose bytes would not change as it is: the touch marks it made.
      COMMAND ${CMAKE_COMMAND} -E touch ${target}
      DEPENDS ${inputs} ${assetc}
      WORKING_DIRECTORY ${source_dir}
      COMMENT "Building ${game}'s ${output}"
      VERBATIM)
    list(APPEND outputs ${target})
  endforeach()
  add_custom_target(data_${game} ALL DEPENDS ${outputs})
endfunction()
