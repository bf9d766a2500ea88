# Fails when a source file includes a header from a folder at its own level or above: the
# folders depend one way, upwards, and a folder may include only from the folders below it.
#   engine            standard C++ only
#   study             engine
#   results           engine, study
#   analysis, help    engine, study, results
#   cli               the folders below the window
#   python            the folders below the window (the Python module: nothing of the window)
#   widgets           the folders below the window
#   inputs, present, extras    the folders below the window, widgets
#   app               every folder
# The folders below widgets, and python, never include Qt.
# Within app, a capability of the window (a class XCommands with its header app/XCommands.h)
# sees the window through app/StudyWindow.h alone: its files include neither the window's class
# (app/TForm1.h) nor another capability's header, and it reads the study's inputs as the window
# serves them, not from the window's widget tree (inputs/StudyControls.h). The window only wires:
# of its own files (the header and those that define TForm1's members), app/WindowCapabilities.cpp
# alone, which makes the capabilities and subscribes them to the window's events, includes a
# capability's header; the handlers say what happened and call none.
# Run as: cmake -DSOURCE_DIR=<root> -P CheckLayering.cmake
cmake_minimum_required(VERSION 3.25)
set(below_engine "")
set(below_study engine)
set(below_results engine study)
set(below_analysis engine study results)
set(below_help engine study results)
set(below_window engine study results analysis help)
set(below_cli ${below_window})
set(below_python ${below_window})
set(below_widgets ${below_window})
set(below_inputs ${below_window} widgets)
set(below_present ${below_window} widgets)
set(below_extras ${below_window} widgets)
set(below_app ${below_window} widgets inputs present extras)
set(project_folders engine study results analysis help cli python widgets inputs present extras app)
set(qt_free_folders engine study results analysis help cli python)

set(violations "")
set(checked 0)
foreach(folder IN LISTS project_folders)
    file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    foreach(source IN LISTS sources)
        math(EXPR checked "${checked} + 1")
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
        if(folder IN_LIST qt_free_folders)
            file(STRINGS ${source} qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*<Q")
            foreach(line IN LISTS qt_includes)
                string(STRIP "${line}" line)
                list(APPEND violations "${shown}: ${line} (${folder} is standard C++ only)")
            endforeach()
        endif()
        file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS includes)
            if(NOT line MATCHES "\"([a-z]+)/")
                continue()
            endif()
            set(target ${CMAKE_MATCH_1})
            if(target STREQUAL folder OR NOT target IN_LIST project_folders)
                continue()
            endif()
            if(NOT target IN_LIST below_${folder})
                string(STRIP "${line}" line)
                list(APPEND violations "${shown}: ${line} (${folder} may not use ${target})")
            endif()
        endforeach()
    endforeach()
endforeach()

file(GLOB capability_headers ${SOURCE_DIR}/app/*Commands.h)
foreach(header IN LISTS capability_headers)
    get_filename_component(capability ${header} NAME_WE)
    foreach(source IN ITEMS ${header} ${SOURCE_DIR}/app/${capability}.cpp)
        if(NOT EXISTS ${source})
            continue()
        endif()
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
        file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"app/")
        foreach(line IN LISTS includes)
            string(REGEX MATCH "app/([A-Za-z0-9_]+)\\.h" included_header "${line}")
            set(target ${CMAKE_MATCH_1})
            set(other_capability FALSE)
            if(target MATCHES "Commands$" AND NOT target STREQUAL capability)
                set(other_capability TRUE)
            endif()
            if(target STREQUAL "TForm1" OR other_capability)
                string(STRIP "${line}" line)
                list(APPEND violations
                     "${shown}: ${line} (a capability sees the window through StudyWindow only)")
            endif()
        endforeach()
        file(STRINGS ${source} tree_walks
             REGEX "^[ \t]*#[ \t]*include[ \t]*\"inputs/StudyControls\\.h\"")
        foreach(line IN LISTS tree_walks)
            string(STRIP "${line}" line)
            list(APPEND violations
                 "${shown}: ${line} (a capability reads the inputs through StudyWindow)")
        endforeach()
    endforeach()
endforeach()

file(GLOB window_sources ${SOURCE_DIR}/app/*.cpp)
foreach(source IN ITEMS ${SOURCE_DIR}/app/TForm1.h ${window_sources})
    get_filename_component(name ${source} NAME)
    if(name STREQUAL "WindowCapabilities.cpp")
        continue()
    endif()
    file(STRINGS ${source} members REGEX "TForm1::")
    if(NOT members AND NOT name STREQUAL "TForm1.h")
        continue()
    endif()
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
    file(STRINGS ${source} includes
         REGEX "^[ \t]*#[ \t]*include[ \t]*\"app/[A-Za-z0-9_]+Commands\\.h\"")
    foreach(line IN LISTS includes)
        string(STRIP "${line}" line)
        list(APPEND violations "${shown}: ${line} (the window's handlers call no capability)")
    endforeach()
endforeach()

if(checked EQUAL 0)
    message(FATAL_ERROR "No source file found below ${SOURCE_DIR}")
endif()
if(violations)
    list(JOIN violations "\n  " shown)
    message(FATAL_ERROR "Includes against the direction of dependencies:\n  ${shown}")
endif()
message(STATUS "${checked} files include only from the folders below their own")
