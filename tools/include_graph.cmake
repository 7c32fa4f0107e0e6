# Which folder of the program includes which: writes include-graph.dot (for Graphviz:
# `dot -Tsvg include-graph.dot -o include-graph.svg`) and include-graph.txt into OUT_DIR,
# prints the listing, and fails naming each include that runs upward or sideways.
#   cmake -D SOURCE_DIR=<source folder> -D OUT_DIR=<build folder> -P tools/include_graph.cmake
# The layers, from the top: app -> dialogs -> quiz -> data and handwriting -> platform;
# the window half of the bottom layer, platform_ui, lies below dialogs and above
# handwriting, and the engine (quiz, data, handwriting, platform) may not include it. The
# modules, loaded at their first use, include only the interfaces they serve.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT OUT_DIR)
    message(FATAL_ERROR "usage: cmake -D SOURCE_DIR=... -D OUT_DIR=... -P include_graph.cmake")
endif()

set(folders app modules dialogs quiz data platform_ui handwriting platform)
# What each folder may include besides itself.
set(below_app dialogs quiz data platform_ui handwriting platform)
# The modules see only the interface headers they serve.
set(below_modules dialogs platform_ui)
set(below_dialogs quiz data platform_ui handwriting platform)
set(below_quiz data handwriting platform)
set(below_platform_ui handwriting platform)
set(below_data platform)
set(below_handwriting platform)
set(below_platform "")

set(edges "")
set(wrong "")
foreach(from IN LISTS folders)
    file(GLOB sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${from}/*.h" "${SOURCE_DIR}/${from}/*.cpp")
    list(SORT sources)
    foreach(source IN LISTS sources)
        file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
            # A quoted include is looked for beside the including file first: judged by
            # where it lands ("../app/x.h" is an include of app/).
            if(EXISTS "${SOURCE_DIR}/${from}/${included}")
                cmake_path(SET landed NORMALIZE "${SOURCE_DIR}/${from}/${included}")
                cmake_path(RELATIVE_PATH landed BASE_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE included)
            endif()
            string(REGEX MATCH "^[^/]+" to "${included}")
            if(NOT to IN_LIST folders OR to STREQUAL from)
                continue()
            endif()
            list(APPEND edges "${from}>${to}")
            if(NOT to IN_LIST below_${from})
                list(APPEND wrong "${source}: ${from} -> ${to} (\"${included}\")")
            endif()
        endforeach()
    endforeach()
endforeach()

set(dot "digraph includes {\n    rankdir=TB;\n    node [shape=box];\n")
set(text "Includes between the folders (from -> to: how many):\n")
list(REMOVE_DUPLICATES folders)
foreach(from IN LISTS folders)
    foreach(to IN LISTS folders)
        set(count 0)
        foreach(edge IN LISTS edges)
            if(edge STREQUAL "${from}>${to}")
                math(EXPR count "${count} + 1")
            endif()
        endforeach()
        if(count EQUAL 0)
            continue()
        endif()
        if(to IN_LIST below_${from})
            string(APPEND dot "    \"${from}\" -> \"${to}\" [label=\"${count}\"];\n")
            string(APPEND text "  ${from} -> ${to}: ${count}\n")
        else()
            string(APPEND dot "    \"${from}\" -> \"${to}\" [label=\"${count}\", color=red, fontcolor=red];\n")
            string(APPEND text "  ${from} -> ${to}: ${count}  UPWARD\n")
        endif()
    endforeach()
endforeach()
string(APPEND dot "}\n")

file(WRITE "${OUT_DIR}/include-graph.dot" "${dot}")
file(WRITE "${OUT_DIR}/include-graph.txt" "${text}")
message("${text}Written: ${OUT_DIR}/include-graph.dot and include-graph.txt")
if(wrong)
    list(JOIN wrong "\n  " listed)
    message(FATAL_ERROR "Includes that run upward or sideways:\n  ${listed}")
endif()
