# Translations, one Qt Linguist file per source folder and language:
# translations/<folder>_<language>.ts. The English texts in the sources are the
# source texts; a folder's .qm files are embedded in its library under :/i18n, so a
# program carries the translations of exactly the folders it links, and
# ZPInstallTranslations() loads whichever match the user's language.
# `cmake --build … --target update_translations` brings the .ts files up to date with
# the sources; the suite's translation check fails while they are not, or while an
# entry is unfinished. Both read the same list of inputs, translations/<folder>.lst in
# the build tree: the whole folder, its Designer files included.
set(ZP_LANGUAGES de)
add_custom_target(update_translations)

function(zp_add_translations target)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(ts_files "")
    foreach(language ${ZP_LANGUAGES})
        list(APPEND ts_files ${PROJECT_SOURCE_DIR}/translations/${folder}_${language}.ts)
    endforeach()
    set(inputs ${PROJECT_BINARY_DIR}/translations/${folder}.lst)
    file(WRITE ${inputs} "${CMAKE_CURRENT_SOURCE_DIR}\n")

    set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION
                                ${CMAKE_CURRENT_BINARY_DIR}/i18n)
    qt_add_lrelease(${target} TS_FILES ${ts_files} NO_GLOBAL_TARGET
                    QM_FILES_OUTPUT_VARIABLE qm_files)
    qt_add_resources(${target} "${target}_translations" PREFIX "/i18n"
                     BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n FILES ${qm_files})
    add_custom_target(${target}_update_translations
        COMMAND $<TARGET_FILE:Qt6::lupdate> -silent -no-obsolete -locations none
                @${inputs} -ts ${ts_files}
        COMMENT "Updating the translations of ${folder}/" VERBATIM)
    add_dependencies(update_translations ${target}_update_translations)
endfunction()
