# Copies SRC to DST unless DST already exists: the learner's word lists, settings and
# accepted answers in the program folder are never overwritten by a build.
if(NOT EXISTS "${DST}")
    get_filename_component(dst_dir "${DST}" DIRECTORY)
    file(MAKE_DIRECTORY "${dst_dir}")
    file(COPY_FILE "${SRC}" "${DST}")
endif()
