# The app's fonts cut to the characters it shows: Latin (ASCII, Latin-1) and common
# punctuation. Its texts are its own, in English, so nothing it draws is lost, and the faces
# are an eighth of the full files, which every start pays for (fontconfig reads their
# character maps, HarfBuzz their layout tables). All names and layout features are kept, so
# the cut faces draw the very same glyphs.
find_program(PYFTSUBSET pyftsubset REQUIRED)

# Adds a command that writes `output` (a TrueType file) cut from `input`.
function(quill_subset_font input output)
  set(characters "U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-201E,U+2022,U+2026,U+20AC")
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${PYFTSUBSET} ${input} --unicodes=${characters} --layout-features=*
            --name-IDs=* --name-languages=* --output-file=${output}
    DEPENDS ${input} VERBATIM)
endfunction()
