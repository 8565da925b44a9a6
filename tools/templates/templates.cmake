# The officer-declaration templates: a generator writes them from the UTF-8 source table into the
# build tree, and they join the export library's resources under /templates.
set(rtf_template_source ${CMAKE_SOURCE_DIR}/tools/templates/declarations.json)
set(rtf_template_dir ${CMAKE_BINARY_DIR}/templates)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${rtf_template_source})
file(READ ${rtf_template_source} rtf_template_json)
string(JSON rtf_template_count LENGTH "${rtf_template_json}" templates)
math(EXPR rtf_template_last "${rtf_template_count} - 1")
set(rtf_template_files)
foreach(i RANGE ${rtf_template_last})
    string(JSON rtf_template_name GET "${rtf_template_json}" templates ${i} name)
    string(TOUPPER ${rtf_template_name} rtf_template_name)
    list(APPEND rtf_template_files ${rtf_template_dir}/${rtf_template_name}.rtf)
endforeach()

# The documents of several paragraphs (signature specimens, property use, minutes, warrant) come
# from a second source, rendered by the same generator.
set(rtf_document_source ${CMAKE_SOURCE_DIR}/tools/templates/documents.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${rtf_document_source})
file(READ ${rtf_document_source} rtf_document_json)
string(JSON rtf_document_count LENGTH "${rtf_document_json}" templates)
math(EXPR rtf_document_last "${rtf_document_count} - 1")
foreach(i RANGE ${rtf_document_last})
    string(JSON rtf_template_name GET "${rtf_document_json}" templates ${i} name)
    string(TOUPPER ${rtf_template_name} rtf_template_name)
    list(APPEND rtf_template_files ${rtf_template_dir}/${rtf_template_name}.rtf)
endforeach()

# The declarations of a founding document, in the same shape.
set(rtf_founding_source ${CMAKE_SOURCE_DIR}/tools/templates/foundingdocuments.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${rtf_founding_source})
file(READ ${rtf_founding_source} rtf_founding_json)
string(JSON rtf_founding_count LENGTH "${rtf_founding_json}" templates)
math(EXPR rtf_founding_last "${rtf_founding_count} - 1")
foreach(i RANGE ${rtf_founding_last})
    string(JSON rtf_template_name GET "${rtf_founding_json}" templates ${i} name)
    string(TOUPPER ${rtf_template_name} rtf_template_name)
    list(APPEND rtf_template_files ${rtf_template_dir}/${rtf_template_name}.rtf)
endforeach()

add_executable(rtftemplates ${CMAKE_SOURCE_DIR}/tools/templates/generate.cpp
    ${CMAKE_SOURCE_DIR}/src/export/rtftext.cpp)
target_include_directories(rtftemplates PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(rtftemplates PRIVATE framework)
add_custom_command(OUTPUT ${rtf_template_files}
    COMMAND rtftemplates ${rtf_template_source} ${rtf_template_dir} ${rtf_document_source}
        ${rtf_founding_source}
    DEPENDS rtftemplates ${rtf_template_source} ${rtf_document_source} ${rtf_founding_source}
    COMMENT "Writing the declaration templates")
qt_add_resources(export rtf_templates PREFIX "/templates" BASE ${rtf_template_dir}
    FILES ${rtf_template_files})
include(${CMAKE_SOURCE_DIR}/tools/templates/contractdeeds.cmake)

# The long fixed paragraphs of the founding-document deeds, read by key (one UTF-8 source).
qt_add_resources(export deed_clauses PREFIX "/deeds" BASE ${CMAKE_SOURCE_DIR}/tools/templates
    FILES ${CMAKE_SOURCE_DIR}/tools/templates/deedclauses.json)
