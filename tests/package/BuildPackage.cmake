# cmake -DCPACK=<cpack> -DBUILD=<build folder> -DOUT=<folder> -P BuildPackage.cmake
# Builds the Debian package of a build into a folder of its own, emptied first
# so that the tests never check a package left by an earlier run.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD}/CPackConfig.cmake -B ${OUT}
                COMMAND_ERROR_IS_FATAL ANY)
