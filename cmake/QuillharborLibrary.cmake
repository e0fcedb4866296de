# How each of Quillharbor's libraries is made a library another project links: one exported
# name under Quillharbor::, headers by the same paths in this tree, in a build of it and under
# an installed prefix, and this project's warnings on its own sources only.
include(GNUInstallDirs)

# The folders an outside project may include from, and nothing else of this tree (app/, pages/
# and resources/ are this app's, and a new app has folders of the same names): in the build
# tree, links to the library's folders; installed, include/quillharbor.
set(QUILLHARBOR_BUILD_INCLUDE ${PROJECT_BINARY_DIR}/include)
foreach(folder framework platform)
  if(NOT EXISTS ${QUILLHARBOR_BUILD_INCLUDE}/${folder})
    file(MAKE_DIRECTORY ${QUILLHARBOR_BUILD_INCLUDE})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${QUILLHARBOR_BUILD_INCLUDE}/${folder}
         SYMBOLIC)
  endif()
endforeach()
set(QUILLHARBOR_INSTALL_INCLUDE ${CMAKE_INSTALL_INCLUDEDIR}/quillharbor)
set(QUILLHARBOR_INSTALL_CMAKE ${CMAKE_INSTALL_LIBDIR}/cmake/Quillharbor)
set(QUILLHARBOR_INSTALL_DATA ${CMAKE_INSTALL_DATADIR}/quillharbor)

# quill_library(TARGET NAME FOLDER): TARGET becomes Quillharbor::NAME, with the headers of
# FOLDER (relative to the source root) installed under the same path.
function(quill_library target name folder)
  add_library(Quillharbor::${name} ALIAS ${target})
  string(TOLOWER ${name} lower)
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${name}
                                             OUTPUT_NAME quillharbor_${lower})
  target_include_directories(
    ${target} PRIVATE ${PROJECT_SOURCE_DIR}
    INTERFACE $<BUILD_INTERFACE:${QUILLHARBOR_BUILD_INCLUDE}>
              $<INSTALL_INTERFACE:${QUILLHARBOR_INSTALL_INCLUDE}>)
  target_link_libraries(${target} PRIVATE $<BUILD_INTERFACE:quill_warnings>)
  if(QH_INSTALL_LIBRARY)
    install(TARGETS ${target} EXPORT QuillharborTargets
            ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/${folder}/
            DESTINATION ${QUILLHARBOR_INSTALL_INCLUDE}/${folder} COMPONENT Development
            FILES_MATCHING PATTERN "*.h")
  endif()
endfunction()

# quill_handler_list(TARGET FOLDER NAMESPACE): the handlers of the host in FOLDER (relative to
# the source root), one per file FOLDER/views/handlers/NameHandler.h declaring the class of that
# name, as one type list, NAMESPACE::Handlers, in the generated FOLDER/views/Handlers.h. A new
# handler joins its host's table by being there.
function(quill_handler_list target folder namespace)
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
       ${PROJECT_SOURCE_DIR}/${folder}/views/handlers/*Handler.h)
  set(includes "")
  set(classes "")
  foreach(header IN LISTS headers)
    get_filename_component(class ${header} NAME_WE)
    string(APPEND includes "#include \"${header}\"\n")
    list(APPEND classes ${class})
  endforeach()
  list(JOIN classes ", " classes)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/${folder}/views/Handlers.h CONTENT
"// Made by the build from the files in ${folder}/views/handlers: every handler of this host.
#pragma once

#include \"framework/hosting/HostedTypes.h\"
${includes}
namespace ${namespace} {

using Handlers = ui::HandlerList<${classes}>;

}  // namespace ${namespace}
")
  target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/generated)
endfunction()
