# Run by CPack after its strip, before it packs: drops the compilers' notes
# from the program and its modules, which Debian's own packaging tools drop
# as well.
file(GLOB_RECURSE programi "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/lib/*.so")
foreach(program IN LISTS programi)
    execute_process(
        COMMAND strip --remove-section=.comment --remove-section=.note ${program}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
