# Run by cpack once it has staged the zip's files, stripped, and before it packs them: signs
# tarnvik.exe there (scripts/sign.sh, which signs only when given a certificate), so that the
# zip and the installer made of it carry the signed program.
execute_process(COMMAND bash ${CPACK_TARNVIK_SIGN} ${CPACK_TEMPORARY_DIRECTORY}/tarnvik.exe
    COMMAND_ERROR_IS_FATAL ANY)
