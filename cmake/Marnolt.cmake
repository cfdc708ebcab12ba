# Helpers shared by the folders under src/, tests/ and bench/.
#
# Each subsystem folder holds two sides:
#   - the data side: plain C++ (no Qt), every .cpp file not named Form*/frm*;
#   - the window side: the Qt windows, files named Form*.cpp or frm*.cpp.
# The data side becomes marnolt_<name>, the window side marnolt_<name>_ui.

set(MARNOLT_WARNINGS -Wall -Wextra -Wpedantic -Wshadow)

# MARNOLT_SANITIZE: every file we compile and every program we link carries
# AddressSanitizer (with its leak checker) and UndefinedBehaviorSanitizer.
# Any report ends the program at once with a failing exit code: nothing is
# recovered from, so no report can be printed and then passed over.
if(MARNOLT_SANITIZE)
  if(MARNOLT_FUZZ)
    message(FATAL_ERROR "MARNOLT_SANITIZE and MARNOLT_FUZZ need build folders of their own")
  endif()
  set(MARNOLT_SANITIZER_FLAGS
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${MARNOLT_SANITIZER_FLAGS})
  add_link_options(${MARNOLT_SANITIZER_FLAGS})
  # Instrumented code makes gcc warn about code that is sound (it says
  # -Wmaybe-uninitialized inside <regex>, a truncated snprintf() of a value
  # it knows in the plain build), as its manual warns. Warnings fail the
  # plain build; here they are not errors.
  set(CMAKE_COMPILE_WARNING_AS_ERROR OFF)
endif()

# Gives every program defined under `dir` (the tests, the programs they start,
# the tools) the sanitizers' settings of tests/sanitizer/sanitizer_options.cpp,
# so that they hold however the program is started: by ctest, by a test, by
# the build's test discovery or by hand.
function(marnolt_sanitizer_defaults dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(kind ${target} TYPE)
    if(kind STREQUAL "EXECUTABLE")
      target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/sanitizer/sanitizer_options.cpp)
    endif()
  endforeach()
  get_property(folders DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS folders)
    marnolt_sanitizer_defaults(${folder})
  endforeach()
endfunction()

function(marnolt_subsystem name)
  cmake_parse_arguments(ARG "" "" "DEPS;UI_DEPS" ${ARGN})
  file(GLOB all_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(data_sources)
  set(ui_sources)
  foreach(src IN LISTS all_sources)
    get_filename_component(base ${src} NAME)
    if(base MATCHES "^(Form|frm)")
      list(APPEND ui_sources ${src})
    else()
      list(APPEND data_sources ${src})
    endif()
  endforeach()
  file(GLOB ui_headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/Form*.h ${CMAKE_CURRENT_SOURCE_DIR}/frm*.h)

  if(data_sources)
    add_library(marnolt_${name} STATIC ${data_sources})
    set_target_properties(marnolt_${name} PROPERTIES AUTOMOC OFF)
  else()
    add_library(marnolt_${name} INTERFACE)
  endif()
  get_target_property(kind marnolt_${name} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(marnolt_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(marnolt_${name} INTERFACE ${ARG_DEPS})
  else()
    target_include_directories(marnolt_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(marnolt_${name} PUBLIC ${ARG_DEPS})
    target_compile_options(marnolt_${name} PRIVATE ${MARNOLT_WARNINGS})
  endif()

  if(ui_sources)
    add_library(marnolt_${name}_ui STATIC ${ui_sources} ${ui_headers})
    target_include_directories(marnolt_${name}_ui PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(marnolt_${name}_ui PUBLIC marnolt_${name} ${ARG_UI_DEPS} Qt6::Widgets)
    target_compile_options(marnolt_${name}_ui PRIVATE ${MARNOLT_WARNINGS})
  else()
    add_library(marnolt_${name}_ui INTERFACE)
    target_link_libraries(marnolt_${name}_ui INTERFACE marnolt_${name} ${ARG_UI_DEPS})
  endif()
endfunction()

# Tests of one folder: *_test.cpp files named Form*/frm* are window tests (run
# offscreen), the others data-side tests. Each group is one GoogleTest program.
function(marnolt_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS;UI_DEPS" ${ARGN})
  file(GLOB all_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_helpers.cpp)
  set(data_tests)
  set(ui_tests)
  foreach(src IN LISTS all_tests)
    get_filename_component(base ${src} NAME)
    if(base MATCHES "^(Form|frm)")
      list(APPEND ui_tests ${src})
    else()
      list(APPEND data_tests ${src})
    endif()
  endforeach()
  if(data_tests)
    add_executable(test_${name} ${data_tests} ${helpers})
    target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} marnolt_testsupport GTest::gtest_main GTest::gmock)
    target_compile_options(test_${name} PRIVATE ${MARNOLT_WARNINGS})
    target_compile_definitions(test_${name} PRIVATE MARNOLT_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
    gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60)
  endif()
  if(ui_tests)
    add_executable(test_${name}_ui ${ui_tests} ${helpers})
    target_link_libraries(test_${name}_ui PRIVATE ${ARG_UI_DEPS} marnolt_testsupport_ui Qt6::Test GTest::gmock)
    target_compile_options(test_${name}_ui PRIVATE ${MARNOLT_WARNINGS})
    target_compile_definitions(test_${name}_ui PRIVATE MARNOLT_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
    gtest_discover_tests(test_${name}_ui DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()
