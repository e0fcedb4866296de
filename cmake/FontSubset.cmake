# The app's fonts cut to the characters it shows: Latin (ASCII, Latin-1) and common
# punctuation. Its texts are its own, in English, so nothing it draws is lost, and the faces
# are a tenth of the full files, which every start pays for (fontconfig reads their character
# maps, HarfBuzz their layout tables) and the web page's first visit fetches before its text
# shows. The layout features text is shaped with by default are kept (kerning, ligatures,
# marks), so the cut faces draw the very same glyphs; the optional ones (old-style and tabular
# figures, superscripts, stylistic sets) go with the glyphs only they reach, a quarter of the
# WOFF2: neither host asks for them. All names are kept.
find_program(PYFTSUBSET pyftsubset REQUIRED)

# Adds a command that writes `output` (a TrueType file) cut from `input`.
function(quill_subset_font input output)
  set(characters "U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-201E,U+2022,U+2026,U+20AC")
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${PYFTSUBSET} ${input} --unicodes=${characters} --name-IDs=* --name-languages=*
            --output-file=${output}
    DEPENDS ${input} VERBATIM)
endfunction()
