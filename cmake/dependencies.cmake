# Every dependency comes from Debian's packages (scripts/install-deps); nothing is vendored.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(box2d 2.4 REQUIRED)
find_package(CURL 7.85 REQUIRED)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)

if(NESTLING_DESKTOP)
  find_package(SDL2 REQUIRED)
  find_package(SDL2_ttf REQUIRED)
endif()

# The loopback server of the remote-files tests and benchmarks.
if(NESTLING_TESTS OR NESTLING_BENCH)
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
if(NESTLING_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(NESTLING_BENCH)
  find_package(benchmark REQUIRED)
endif()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
