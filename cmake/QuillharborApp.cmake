# quillharbor_add_app: an app's program from its own sources and assets, on Quillharbor's hosts.
#
#   quillharbor_add_app(
#     NAME lanternfish                 the program, its target, package and cache folder
#     TITLE Lanternfish                its human name: window, menu, page title, messages
#     ID org.example.Lanternfish       reverse-domain id: desktop entry, metadata, window
#     VERSION 1.0.0
#     DELEGATE ns::AppDelegate         its delegate's class (the host makes it by its name)
#     DELEGATE_HEADER app/AppDelegate.h  the header that declares it
#     SOURCES ... | LIBRARIES ...      its code (libraries are linked whole, as objects should be)
#     [VIEWS Shell Label ...]          the kinds of element its pages have: the program links
#                                      their hosts' handlers and no others (every kind when
#                                      left out); a page with a kind not named is refused when
#                                      shown, by a failure that names the kind
#     FONTS ... PICTURES ...           the bundle: embedded on the desktop, files of the site
#     ICON icon.svg                    the menu's and the site's icon
#     [MASKABLE_ICON icon.svg]         the installed web app's icon, drawn to be cropped
#     [SUMMARY text] [DESCRIPTION text] [PACKAGE_SUMMARY text]
#     [DESKTOP_ENTRY file] [METAINFO file] [MAN_PAGE file] [CHANGELOG file] [DOCS files...]
#     [MAINTAINER "Name <mail>"] [HOMEPAGE url] [SECTION utils]
#     [BACKGROUND_COLOR #RRGGBB] [DARK_BACKGROUND_COLOR #RRGGBB]
#     [SITE_DIR dir])
#
# On the desktop: the executable NAME (its main written here, handing the app's identity to the
# Qt host), the object library NAME_bundle (the bundle's fonts, cut to the characters shown, and
# pictures, embedded with their digests; tests that run the app in their own process link it),
# and, when the packaging files are given, their install rules and a Debian package (cpack).
# The templates are configured with @PROJECT_VERSION@ as VERSION. Under Emscripten: the module
# NAME and its site in SITE_DIR (default <build>/site; target NAME_site): the first frame
# rendered at build time, the manifest with the app's names and colours, the service worker
# with a cache of the app's name, and Brotli and gzip copies.
# With SOURCES, the app's code is the object library NAME_code, for its tests to link too.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/FontSubset.cmake)
include(GNUInstallDirs)
set_property(GLOBAL PROPERTY QUILLHARBOR_CMAKE_FILES ${CMAKE_CURRENT_LIST_DIR})
# Where the site's templates and tools are: this tree's platform/web, or the installed copy.
set_property(GLOBAL PROPERTY QUILLHARBOR_WEB_FILES ${QUILLHARBOR_WEB_FILES})

# Text of one line: the app's names are written into C++, JSON and HTML, each escaped as its
# file reads it.
# An argument the app left out takes `value` (a macro: it sets the calling function's variable).
macro(_quillharbor_default argument value)
  if(NOT APP_${argument})
    set(APP_${argument} "${value}")
  endif()
endmacro()

function(_quillharbor_check_text what text)
  if(text MATCHES "[\n\r\t]")
    message(FATAL_ERROR "quillharbor_add_app: ${what} '${text}' is more than one line")
  endif()
endfunction()
# As in a C++ string literal, a JSON string and a JavaScript string in double quotes.
function(_quillharbor_quoted_text out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
# As HTML text or an attribute's value.
function(_quillharbor_html_text out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The program's main: the app's identity handed to the host, which knows no app.
function(_quillharbor_write_main output host)
  # The handlers of the kinds the app names, or the host's whole table.
  if(host STREQUAL "web")
    set(folder platform/web)
    set(namespace qh::web)
    set(base DomHandler)
    set(every DomHandlerRows)
  else()
    set(folder platform/qt)
    set(namespace qh::host)
    set(base ViewHandler)
    set(every ViewHandlerRows)
  endif()
  if(APP_VIEWS)
    set(views_includes "")
    set(views "ui::SomeHandlerRowsOf<${namespace}::${base}")
    foreach(kind IN LISTS APP_VIEWS)
      string(APPEND views_includes "#include \"${folder}/views/handlers/${kind}Handler.h\"\n")
      string(APPEND views ",\n      ${namespace}::${kind}Handler")
    endforeach()
    string(APPEND views ">()")
  else()
    set(views_includes "#include \"${folder}/views/HandlerTable.h\"\n")
    set(views "${namespace}::${every}()")
  endif()
  if(host STREQUAL "web")
    set(content [=[// Written by quillharbor_add_app: the @APP_NAME@ web page's module.
#include "@APP_DELEGATE_HEADER@"
#include "framework/hosting/ClassRegistry.h"
#include "platform/web/program/WebProgram.h"
@views_includes@
namespace {

constexpr qh::host::AppIdentity kApp{"@APP_NAME@", "@title@", "@APP_ID@", "@version@",
                                     @APP_DELEGATE@::kType.name};

}  // namespace

int main() {
  // The host makes the delegate by its name.
  ui::ClassRegistry::Register(@APP_DELEGATE@::kType);
  return qh::web::RunWebProgram(kApp, @views@);
}
]=])
  else()
    set(content [=[// Written by quillharbor_add_app: the @APP_NAME@ program.
#include "@APP_DELEGATE_HEADER@"
#include "framework/hosting/ClassRegistry.h"
#include "platform/qt/program/Program.h"
@views_includes@
namespace {

constexpr qh::host::AppIdentity kApp{"@APP_NAME@", "@title@", "@APP_ID@", "@version@",
                                     @APP_DELEGATE@::kType.name};

// The program's first code: run before the libraries' initialisers, and before main.
void HoldSignalsFromTheStart(int, char**, char**) {
  qh::host::HoldTerminationSignals();
}
[[gnu::used, gnu::section(".preinit_array")]] void (*gHoldSignals)(int, char**, char**) =
    &HoldSignalsFromTheStart;

}  // namespace

int main(int argc, char** argv) {
  // The host makes the delegate by its name.
  ui::ClassRegistry::Register(@APP_DELEGATE@::kType);
  return qh::host::RunProgram(argc, argv, kApp, @views@);
}
]=])
  endif()
  _quillharbor_quoted_text(title "${APP_TITLE}")
  _quillharbor_quoted_text(version "${APP_VERSION}")
  file(CONFIGURE OUTPUT ${output} CONTENT "${content}" @ONLY)
endfunction()

function(quillharbor_add_app)
  set(one NAME TITLE ID VERSION DELEGATE DELEGATE_HEADER ICON MASKABLE_ICON SUMMARY DESCRIPTION
          PACKAGE_SUMMARY DESKTOP_ENTRY METAINFO MAN_PAGE CHANGELOG MAINTAINER HOMEPAGE SECTION
          BACKGROUND_COLOR DARK_BACKGROUND_COLOR SITE_DIR)
  cmake_parse_arguments(PARSE_ARGV 0 APP "" "${one}"
                        "SOURCES;LIBRARIES;FONTS;PICTURES;DOCS;VIEWS")
  if(APP_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "quillharbor_add_app: unknown arguments ${APP_UNPARSED_ARGUMENTS}")
  endif()
  foreach(required NAME TITLE ID VERSION DELEGATE DELEGATE_HEADER ICON)
    if(NOT APP_${required})
      message(FATAL_ERROR "quillharbor_add_app: ${required} is missing")
    endif()
  endforeach()
  if(NOT APP_NAME MATCHES "^[a-z][a-z0-9_-]*$")
    message(FATAL_ERROR "quillharbor_add_app: NAME '${APP_NAME}' is not a program name "
                        "(lower-case letters, digits, '-' and '_', from a letter)")
  endif()
  if(NOT APP_ID MATCHES "^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)+$")
    message(FATAL_ERROR "quillharbor_add_app: ID '${APP_ID}' is not in reverse-domain form")
  endif()
  if(NOT APP_DELEGATE MATCHES "^(::)?[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*$")
    message(FATAL_ERROR "quillharbor_add_app: DELEGATE '${APP_DELEGATE}' is not a class name")
  endif()
  if(NOT APP_DELEGATE_HEADER MATCHES "^[A-Za-z0-9_./-]+$")
    message(FATAL_ERROR "quillharbor_add_app: DELEGATE_HEADER '${APP_DELEGATE_HEADER}' is not "
                        "a header's path")
  endif()
  foreach(kind IN LISTS APP_VIEWS)
    if(NOT kind MATCHES "^[A-Z][A-Za-z0-9]*$")
      message(FATAL_ERROR "quillharbor_add_app: VIEWS names '${kind}', which is not the name of "
                          "a kind of element (such as Label)")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES APP_VIEWS)
  foreach(text TITLE VERSION SUMMARY)
    _quillharbor_check_text(${text} "${APP_${text}}")
  endforeach()
  _quillharbor_default(SUMMARY "${APP_TITLE}")
  _quillharbor_default(PACKAGE_SUMMARY "${APP_SUMMARY}")
  _quillharbor_default(BACKGROUND_COLOR "#FFFFFF")
  _quillharbor_default(DARK_BACKGROUND_COLOR "#000000")
  foreach(colour BACKGROUND_COLOR DARK_BACKGROUND_COLOR)
    string(LENGTH "${APP_${colour}}" length)
    if(NOT APP_${colour} MATCHES "^#[0-9A-Fa-f]+$" OR NOT length EQUAL 7)
      message(FATAL_ERROR "quillharbor_add_app: ${colour} '${APP_${colour}}' is not #RRGGBB")
    endif()
  endforeach()
  # Files are the app's: relative to the folder that calls.
  foreach(list FONTS PICTURES DOCS)
    list(TRANSFORM APP_${list} PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
  endforeach()
  foreach(file ICON MASKABLE_ICON DESKTOP_ENTRY METAINFO MAN_PAGE CHANGELOG)
    if(APP_${file})
      get_filename_component(APP_${file} ${APP_${file}} ABSOLUTE)
    endif()
  endforeach()
  _quillharbor_default(MASKABLE_ICON "${APP_ICON}")

  # The app's code, linked whole: what it registers or makes by name stays in the program even
  # where no code refers to it.
  set(code)
  if(APP_SOURCES)
    add_library(${APP_NAME}_code OBJECT ${APP_SOURCES})
    target_link_libraries(${APP_NAME}_code PUBLIC Quillharbor::Framework)
    target_include_directories(${APP_NAME}_code PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND code ${APP_NAME}_code)
  endif()
  foreach(library IN LISTS APP_LIBRARIES)
    get_target_property(type ${library} TYPE)
    if(type STREQUAL OBJECT_LIBRARY)
      list(APPEND code ${library})
    else()
      list(APPEND code $<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>)
    endif()
  endforeach()

  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${APP_NAME}-generated)
  if(EMSCRIPTEN)
    _quillharbor_add_site()
  else()
    _quillharbor_add_program()
  endif()
endfunction()

# The desktop program, its bundle, and what installs it.
macro(_quillharbor_add_program)
  get_property(cmake_files GLOBAL PROPERTY QUILLHARBOR_CMAKE_FILES)
  find_package(Qt6 REQUIRED COMPONENTS Core)
  set(bundle ${generated}/bundle)
  set(bundle_files)
  set(digest_rows)
  set(digest_inputs)
  # Stored uncompressed, so that the program reads them where they are (fonts are compressed
  # already; pictures are small).
  foreach(font IN LISTS APP_FONTS)
    get_filename_component(file ${font} NAME)
    quill_subset_font(${font} ${bundle}/fonts/${file})
    list(APPEND bundle_files ${bundle}/fonts/${file})
    list(APPEND digest_rows "fonts/${file}=${bundle}/fonts/${file}")
  endforeach()
  foreach(picture IN LISTS APP_PICTURES)
    get_filename_component(file ${picture} NAME)
    configure_file(${picture} ${bundle}/images/${file} COPYONLY)
    list(APPEND bundle_files ${bundle}/images/${file})
    list(APPEND digest_rows "images/${file}=${bundle}/images/${file}")
  endforeach()
  # Their digests, taken now, so that a start knows what its bundle holds without reading it.
  list(JOIN digest_rows "|" digest_files)
  add_custom_command(
    OUTPUT ${generated}/BundleDigests.cpp
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${generated}/BundleDigests.cpp "-DFILES=${digest_files}"
            -P ${cmake_files}/BundleDigests.cmake
    DEPENDS ${bundle_files} ${cmake_files}/BundleDigests.cmake
    VERBATIM)
  add_library(${APP_NAME}_bundle OBJECT ${generated}/BundleDigests.cpp)
  target_link_libraries(${APP_NAME}_bundle PUBLIC Quillharbor::QtHost)
  if(bundle_files)
    qt_add_resources(${APP_NAME}_bundle ${APP_NAME}_bundle_files
      PREFIX /bundle
      OPTIONS -no-compress
      BASE ${bundle}
      FILES ${bundle_files})
  endif()

  _quillharbor_write_main(${generated}/main.cpp qt)
  add_executable(${APP_NAME} ${generated}/main.cpp)
  target_link_libraries(${APP_NAME} PRIVATE Quillharbor::QtHost ${APP_NAME}_bundle ${code})
  # The program's relative relocations packed (DT_RELR), where the linker and the C library
  # can: still position-independent, smaller, and fewer relocations for the loader to apply at
  # every start.
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" QH_LINKER_PACKS_RELOCATIONS)
  if(QH_LINKER_PACKS_RELOCATIONS)
    target_link_options(${APP_NAME} PRIVATE "-Wl,-z,pack-relative-relocs")
  endif()
  # What the program does not reach is left out: the library is built a section per function.
  target_link_options(${APP_NAME} PRIVATE "-Wl,--gc-sections")

  if(APP_DESKTOP_ENTRY)
    _quillharbor_add_package()
  endif()
endmacro()

# Installing the program as a desktop application, and its Debian package:
#   cmake --install <build> --prefix /usr        the files, under the prefix
#   cpack -G DEB (in <build>)                    the .deb
macro(_quillharbor_add_package)
  foreach(required METAINFO MAN_PAGE)
    if(NOT APP_${required})
      message(FATAL_ERROR "quillharbor_add_app: DESKTOP_ENTRY goes with ${required}")
    endif()
  endforeach()
  # The install folders as the calling project sees them (a folder of its own when this library
  # is a subproject).
  include(GNUInstallDirs)
  set(PROJECT_VERSION ${APP_VERSION})
  configure_file(${APP_DESKTOP_ENTRY} ${generated}/${APP_ID}.desktop @ONLY)
  configure_file(${APP_METAINFO} ${generated}/${APP_ID}.metainfo.xml @ONLY)
  configure_file(${APP_MAN_PAGE} ${generated}/${APP_NAME}.1 @ONLY)
  set(compressed ${APP_NAME}.1)
  if(APP_CHANGELOG)
    configure_file(${APP_CHANGELOG} ${generated}/changelog @ONLY)
    list(APPEND compressed changelog)
  endif()
  # Debian's documentation files are compressed, reproducibly (no name, no time stamp).
  set(gzipped)
  foreach(page IN LISTS compressed)
    add_custom_command(OUTPUT ${generated}/${page}.gz
                       COMMAND gzip -9nc ${generated}/${page} > ${generated}/${page}.gz
                       DEPENDS ${generated}/${page} VERBATIM)
    list(APPEND gzipped ${generated}/${page}.gz)
  endforeach()
  add_custom_target(${APP_NAME}_package_docs ALL DEPENDS ${gzipped})

  install(TARGETS ${APP_NAME} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${APP_NAME})
  install(FILES ${generated}/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
          COMPONENT ${APP_NAME})
  install(FILES ${APP_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${APP_ID}.svg COMPONENT ${APP_NAME})
  install(FILES ${generated}/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
          COMPONENT ${APP_NAME})
  install(FILES ${generated}/${APP_NAME}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
          COMPONENT ${APP_NAME})
  if(APP_CHANGELOG)
    list(APPEND APP_DOCS ${generated}/changelog.gz)
  endif()
  if(APP_DOCS)
    install(FILES ${APP_DOCS} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${APP_NAME}
            COMPONENT ${APP_NAME})
  endif()

  # The package holds this program and nothing else installed from the build.
  set(CPACK_GENERATOR DEB)
  set(CPACK_COMPONENTS_ALL ${APP_NAME})
  set(CPACK_PACKAGE_NAME ${APP_NAME})
  set(CPACK_PACKAGE_VERSION ${APP_VERSION})
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${APP_PACKAGE_SUMMARY}")
  if(APP_DESCRIPTION)
    set(CPACK_PACKAGE_DESCRIPTION "${APP_DESCRIPTION}")
  endif()
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  if(APP_MAINTAINER)
    set(CPACK_PACKAGE_VENDOR "${APP_MAINTAINER}")
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${APP_MAINTAINER}")
  endif()
  if(APP_SECTION)
    set(CPACK_DEBIAN_PACKAGE_SECTION ${APP_SECTION})
  endif()
  if(APP_HOMEPAGE)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${APP_HOMEPAGE})
  endif()
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # GNOME's and KDE's default sessions are Wayland: with Qt's Wayland plugin the window is the
  # compositor's own client rather than one through Xwayland.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
  include(CPack)
endmacro()

# The web page's module and its site.
macro(_quillharbor_add_site)
  get_property(web GLOBAL PROPERTY QUILLHARBOR_WEB_FILES)
  set(site ${APP_SITE_DIR})
  if(NOT site)
    set(site ${PROJECT_BINARY_DIR}/site)
  endif()
  _quillharbor_write_main(${generated}/main.cpp web)

  add_executable(${APP_NAME} ${generated}/main.cpp)
  target_link_libraries(${APP_NAME} PRIVATE Quillharbor::WebHost ${code})
  set_target_properties(${APP_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site})
  # No eval or new Function in the module's script: the page's content security policy allows
  # its own scripts and WebAssembly only.
  target_link_options(${APP_NAME} PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sFILESYSTEM=0 -sDYNAMIC_EXECUTION=0
    -sEXPORTED_RUNTIME_METHODS=callMain -sEVAL_CTORS=1 "SHELL:--pre-js ${web}/program/glue.js")
  set_property(TARGET ${APP_NAME} APPEND PROPERTY LINK_DEPENDS ${web}/program/glue.js)

  # What the site's templates say of the app.
  _quillharbor_quoted_text(QH_APP_PROGRAM_JSON "${APP_NAME}")
  _quillharbor_quoted_text(QH_APP_TITLE_JSON "${APP_TITLE}")
  _quillharbor_quoted_text(QH_APP_DESCRIPTION_JSON "${APP_SUMMARY}")
  _quillharbor_html_text(QH_APP_TITLE_HTML "${APP_TITLE}")
  _quillharbor_html_text(QH_APP_DESCRIPTION_HTML "${APP_SUMMARY}")
  set(QH_BACKGROUND_COLOR ${APP_BACKGROUND_COLOR})
  set(QH_DARK_BACKGROUND_COLOR ${APP_DARK_BACKGROUND_COLOR})
  set(preloads)
  foreach(font IN LISTS APP_FONTS)
    get_filename_component(face ${font} NAME_WE)
    list(APPEND preloads
         "<link rel=\"preload\" href=\"fonts/${face}.woff2\" as=\"font\" type=\"font/woff2\" crossorigin>")
  endforeach()
  list(JOIN preloads "\n  " QH_FONT_PRELOADS)
  configure_file(${web}/site/manifest.webmanifest ${site}/manifest.webmanifest @ONLY)
  configure_file(${web}/site/start.js ${generated}/start.js @ONLY)
  configure_file(${web}/site/index.html ${generated}/index.template.html @ONLY)

  # The first frame, rendered at build time from the same application code: the module run
  # under node over a document of its own, once per colour scheme; the page goes into
  # index.html, which the module takes over when it is ready.
  add_executable(${APP_NAME}_prerender ${generated}/main.cpp)
  target_link_libraries(${APP_NAME}_prerender PRIVATE Quillharbor::WebHost ${code})
  target_link_options(${APP_NAME}_prerender PRIVATE
    -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sFILESYSTEM=0 -sWASM_ASYNC_COMPILATION=0
    "SHELL:--pre-js ${web}/prerender/document.js" "SHELL:--pre-js ${web}/prerender/render.js")
  set_property(TARGET ${APP_NAME}_prerender APPEND PROPERTY LINK_DEPENDS
               ${web}/prerender/document.js ${web}/prerender/render.js)
  find_program(QH_NODE node NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  add_custom_command(
    OUTPUT ${site}/index.html
    COMMAND ${QH_NODE} ${web}/prerender/Prerender.mjs $<TARGET_FILE:${APP_NAME}_prerender>
            ${generated}/index.template.html ${web}/site/style.css ${generated}/start.js
            ${site}/index.html
    DEPENDS ${APP_NAME}_prerender ${generated}/index.template.html ${web}/site/style.css
            ${generated}/start.js ${web}/prerender/Prerender.mjs VERBATIM)

  find_program(WOFF2_COMPRESS woff2_compress REQUIRED)
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  set(outputs)
  # The fonts as WOFF2, cut like the desktop's.
  foreach(font IN LISTS APP_FONTS)
    get_filename_component(face ${font} NAME_WE)
    set(cut ${generated}/fonts/${face}.ttf)
    quill_subset_font(${font} ${cut})
    add_custom_command(
      OUTPUT ${site}/fonts/${face}.woff2
      COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/fonts
      COMMAND ${WOFF2_COMPRESS} ${cut}
      COMMAND ${CMAKE_COMMAND} -E copy ${generated}/fonts/${face}.woff2 ${site}/fonts/
      DEPENDS ${cut} VERBATIM)
    list(APPEND outputs ${site}/fonts/${face}.woff2)
  endforeach()
  foreach(size 192 512)
    add_custom_command(
      OUTPUT ${site}/icons/icon-${size}.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/icons
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${site}/icons/icon-${size}.png ${APP_ICON}
      DEPENDS ${APP_ICON} VERBATIM)
    list(APPEND outputs ${site}/icons/icon-${size}.png)
  endforeach()
  add_custom_command(
    OUTPUT ${site}/icons/icon-maskable-512.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/icons
    COMMAND ${RSVG_CONVERT} -w 512 -h 512 -o ${site}/icons/icon-maskable-512.png
            ${APP_MASKABLE_ICON}
    DEPENDS ${APP_MASKABLE_ICON} VERBATIM)
  list(APPEND outputs ${site}/icons/icon-maskable-512.png)
  set(copies "${APP_ICON}|icons/icon.svg")
  foreach(picture IN LISTS APP_PICTURES)
    get_filename_component(file ${picture} NAME)
    list(APPEND copies "${picture}|images/${file}")
  endforeach()
  foreach(pair IN LISTS copies)
    string(REPLACE "|" ";" parts "${pair}")
    list(GET parts 0 from)
    list(GET parts 1 to)
    add_custom_command(OUTPUT ${site}/${to}
                       COMMAND ${CMAKE_COMMAND} -E copy ${from} ${site}/${to}
                       DEPENDS ${from} VERBATIM)
    list(APPEND outputs ${site}/${to})
  endforeach()

  # The service worker last: it lists every file, with a cache name from the app's name and
  # the files' contents.
  add_custom_command(
    OUTPUT ${site}/sw.js
    COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DTEMPLATE=${web}/site/sw.js
            -DQH_APP_PROGRAM_JSON=${QH_APP_PROGRAM_JSON}
            -P ${web}/MakeServiceWorker.cmake
    DEPENDS ${outputs} ${APP_NAME} ${web}/site/sw.js ${web}/MakeServiceWorker.cmake
            ${site}/manifest.webmanifest ${site}/index.html
    VERBATIM)
  # Each text file compressed beside it, Brotli and gzip, for the server to send as accepted.
  add_custom_command(
    OUTPUT ${generated}/site-compressed.stamp
    COMMAND ${QH_NODE} ${web}/CompressSite.mjs ${site}
    COMMAND ${CMAKE_COMMAND} -E touch ${generated}/site-compressed.stamp
    DEPENDS ${site}/sw.js ${web}/CompressSite.mjs VERBATIM)
  add_custom_target(${APP_NAME}_site ALL DEPENDS ${site}/sw.js ${generated}/site-compressed.stamp)
endmacro()
