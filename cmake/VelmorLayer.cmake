# velmor_layer(<name> [DEPS <target>...] [QT <component>...])
# One shared library per folder: every .cpp and .h of the folder (so adding a file needs no
# edit here), included as "<layer>/<File>.h" from the folder's parent.
function(velmor_layer name)
  cmake_parse_arguments(L "" "" "DEPS;QT;EXTRA" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(velmor_${name} SHARED ${_src} ${L_EXTRA})
  add_library(velmor::${name} ALIAS velmor_${name})
  target_include_directories(velmor_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
  foreach(q ${L_QT})
    target_link_libraries(velmor_${name} PUBLIC Qt6::${q})
  endforeach()
  target_link_libraries(velmor_${name} PUBLIC ${L_DEPS})
endfunction()

# velmor_tests(<layer> LIBS <target>... [PROPERTIES <name> <value>...])
# One test program per layer folder under tests/; every test carries the layer's label.
# PROPERTIES adds ctest properties with single values (fixtures ...): the discovery script
# flattens lists, so a property may carry one value only. That is why ENVIRONMENT names only
# the output folder (the test main picks the offscreen platform itself).
function(velmor_tests layer)
  cmake_parse_arguments(T "" "" "LIBS;PROPERTIES" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${layer}/*.cpp)
  if(NOT _src)
    return()
  endif()
  # Resources a test program compiles in, as a library does (found under :/velmor/).
  file(GLOB _qrc CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${layer}/*.qrc)
  add_executable(test_${layer} ${_src} ${_qrc})
  target_link_libraries(test_${layer} PRIVATE velmor_test_main ${T_LIBS} GTest::gtest GTest::gmock)
  target_compile_definitions(test_${layer} PRIVATE
    VELMOR_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/${layer}")
  gtest_discover_tests(test_${layer}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${layer}
               ENVIRONMENT "VELMOR_TEST_OUT=${CMAKE_BINARY_DIR}/test-out"
               ${T_PROPERTIES})
endfunction()
