# Fails when a source file includes a header from a folder at its own level or above: the
# folders depend one way, upwards, and a folder may include only from the folders below it.
#   engine            standard C++ only
#   io                engine
#   cli               engine, io
#   python            engine, io (the Python module: nothing of the window)
#   widgets           engine, io
#   inputs, present, extras    engine, io, widgets
#   app               every folder
# The folders below widgets, and python, never include Qt.
# Run as: cmake -DSOURCE_DIR=<root> -P CheckLayering.cmake
cmake_minimum_required(VERSION 3.25)
set(below_engine "")
set(below_io engine)
set(below_cli engine io)
set(below_python engine io)
set(below_widgets engine io)
set(below_inputs engine io widgets)
set(below_present engine io widgets)
set(below_extras engine io widgets)
set(below_app engine io widgets inputs present extras)
set(project_folders engine io cli python widgets inputs present extras app)
set(qt_free_folders engine io cli python)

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

if(checked EQUAL 0)
    message(FATAL_ERROR "No source file found below ${SOURCE_DIR}")
endif()
if(violations)
    list(JOIN violations "\n  " shown)
    message(FATAL_ERROR "Includes against the direction of dependencies:\n  ${shown}")
endif()
message(STATUS "${checked} files include only from the folders below their own")
