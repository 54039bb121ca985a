# Read by cpack before it makes the packages (CPACK_PROJECT_CONFIG_FILE). Each package's
# description starts with its own synopsis line; without this the project's one summary
# would be put in front of all of them.
unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
