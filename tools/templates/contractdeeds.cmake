# The contract-template deeds: the same generator writes them from their UTF-8 sources into the
# build tree, and they join the export library's resources under /templates.
set(deed_manifest ${CMAKE_SOURCE_DIR}/tools/templates/contractdeeds.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${deed_manifest})
file(READ ${deed_manifest} deed_json)
string(JSON deed_count LENGTH "${deed_json}" templates)
math(EXPR deed_last "${deed_count} - 1")
set(deed_files)
set(deed_sources)
foreach(i RANGE ${deed_last})
    string(JSON deed_name GET "${deed_json}" templates ${i} name)
    list(APPEND deed_sources ${CMAKE_SOURCE_DIR}/tools/templates/contractdeeds/${deed_name}.rtf)
    string(TOUPPER ${deed_name} deed_name)
    list(APPEND deed_files ${rtf_template_dir}/${deed_name}.rtf)
endforeach()

target_sources(rtftemplates PRIVATE ${CMAKE_SOURCE_DIR}/tools/templates/contractdeeds.cpp)
add_custom_command(OUTPUT ${deed_files}
    COMMAND rtftemplates --deeds ${deed_manifest} ${rtf_template_dir}
    DEPENDS rtftemplates ${deed_manifest} ${deed_sources}
    COMMENT "Writing the contract-template deeds")
qt_add_resources(export rtf_deed_templates PREFIX "/templates" BASE ${rtf_template_dir}
    FILES ${deed_files})
