# Stands in for the unit tests in a build configured without GoogleTest: a
# test run there must fail, not pass on the checks that need no GoogleTest.
message(FATAL_ERROR
  "GoogleTest was not found when this build was configured: the unit tests (kavro_tests) "
  "were not built, and this test run is not the whole suite. Install the packages of the "
  "\"build:\" line of .ci/packages (libgtest-dev, libgmock-dev) and configure again.")
