# Where the build renders the program's icon and at which sizes; read by the icon rules
# (resources/icons/) and by the window icon's pixel tables (dialogs/).
set(FUDEMARU_ICON_SVG "${CMAKE_SOURCE_DIR}/resources/icons/fudemaru.svg")
set(FUDEMARU_ICON_DIR "${CMAKE_BINARY_DIR}/resources/icons")
set(FUDEMARU_ICON_SIZES 16 32 48 64 128 256)
set(FUDEMARU_ICON_PNGS "")
foreach(size IN LISTS FUDEMARU_ICON_SIZES)
    list(APPEND FUDEMARU_ICON_PNGS "${FUDEMARU_ICON_DIR}/fudemaru-${size}.png")
endforeach()
# The sizes window managers and task bars draw a window's icon at, built into the program.
set(FUDEMARU_WINDOW_ICON_SIZES 16 32 48)
