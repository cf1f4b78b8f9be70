# How a library sees headers
# --------------------------
# There is no include path to the source root. Each library gets its own
# header tree, ${CMAKE_BINARY_DIR}/include/<target>/, holding symbolic links to
# its own headers at their usual paths (engine/core/log.h, ...). The tree is a
# PUBLIC include directory, so a target sees its own headers and those of what
# it links (DEPS), and nothing else: engine_core including
# "analytics/analytics_client.h" is a compile error, not a silent new
# dependency. Includes are always written from the root: "engine/core/log.h".
#
# Adding a library (engine/physics, engine/anim, clients/<network>, ads/...):
#
#   fighter_library(engine_physics engine/physics DEPS engine_core box2d)
#
# in the CMakeLists.txt that owns the folder; DEPS names CMake targets or
# plain libraries (box2d becomes -lbox2d). A folder holding its own
# CMakeLists.txt is a library of its own: a RECURSE parent leaves its files
# alone (ads RECURSE does not take ads/game/ once ads/game/CMakeLists.txt
# exists). New headers are picked up at the next build (CONFIGURE_DEPENDS).
# scripts/check-layers checks the coarse direction (engine <- clients <-
# analytics, ads <- game) on the source text, without a build; a new top-level
# folder needs its line there.
#
# Test programs (fighter_test) see what they link plus every header under
# tests/. A compiler message naming build/include/<target>/x.h means the
# source's x.h: the tree holds links, never copies.

set(FIGHTER_HEADER_ROOT ${CMAKE_BINARY_DIR}/include)

# _fighter_collect(<out> <pattern> <recurse> <folders...>)
# Files matching <pattern> ("*.cpp", "*.h") under the folders, leaving out
# sub-folders that hold a CMakeLists.txt of their own.
function(_fighter_collect out pattern recurse)
  set(found)
  foreach(folder ${ARGN})
    set(root ${CMAKE_SOURCE_DIR}/${folder})
    if(recurse)
      file(GLOB_RECURSE files CONFIGURE_DEPENDS ${root}/${pattern})
      file(GLOB_RECURSE nested ${root}/*/CMakeLists.txt)
      foreach(list_file ${nested})
        get_filename_component(sub ${list_file} DIRECTORY)
        string(LENGTH "${sub}/" sub_length)
        foreach(file ${files})
          string(SUBSTRING "${file}" 0 ${sub_length} prefix)
          if(prefix STREQUAL "${sub}/")
            list(REMOVE_ITEM files ${file})
          endif()
        endforeach()
      endforeach()
    else()
      file(GLOB files CONFIGURE_DEPENDS ${root}/${pattern})
    endif()
    list(APPEND found ${files})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# _fighter_header_tree(<target> <out_dir> <headers...>)
# Rebuilds ${FIGHTER_HEADER_ROOT}/<target>/ with one link per header; the
# tree's path goes to <out_dir>.
function(_fighter_header_tree target out_dir)
  set(tree ${FIGHTER_HEADER_ROOT}/${target})
  file(REMOVE_RECURSE ${tree})
  file(MAKE_DIRECTORY ${tree})
  foreach(header ${ARGN})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${header})
    get_filename_component(dir ${tree}/${rel} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${header} ${tree}/${rel} SYMBOLIC)
  endforeach()
  set(${out_dir} ${tree} PARENT_SCOPE)
endfunction()

# fighter_library(<target> <folder>... [RECURSE] [STATIC] [DEPS <targets...>] [EXCLUDE <files...>])
# One library from one or more folders, shared unless FIGHTER_SHARED_LIBS is off or STATIC is
# given (test support, which carries GoogleTest, must exist once per program): every .cpp directly in each folder
# (with RECURSE, also in sub-folders that are not libraries of their own) is
# compiled into <target>; the folders' headers form its header tree. A folder
# without .cpp files gives a header-only INTERFACE library. EXCLUDE drops
# files or whole folders given relative to the source root (game/main.cpp,
# ads/game).
function(fighter_library target)
  cmake_parse_arguments(ARG "RECURSE;STATIC" "" "DEPS;EXCLUDE" ${ARGN})
  set(folders ${ARG_UNPARSED_ARGUMENTS})
  _fighter_collect(sources "*.cpp" "${ARG_RECURSE}" ${folders})
  _fighter_collect(headers "*.h" "${ARG_RECURSE}" ${folders})
  foreach(excluded ${ARG_EXCLUDE})
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${excluded})
      list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${excluded}/")
      list(FILTER headers EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${excluded}/")
    else()
      list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${excluded})
    endif()
  endforeach()
  _fighter_header_tree(${target} tree ${headers})
  if(NOT sources)
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    target_include_directories(${target} INTERFACE ${tree})
    return()
  endif()
  set(kind ${FIGHTER_LIBRARY_KIND})
  if(ARG_STATIC)
    set(kind STATIC)
  endif()
  add_library(${target} ${kind} ${sources})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  target_include_directories(${target} PUBLIC ${tree})
endfunction()

# fighter_test(<target> <folder> [DEPS <targets...>])
# One test program per tests/ folder; every TEST becomes its own CTest entry.
# Tests see the headers of what they link plus every header under tests/
# (fixtures shared between test folders), through the fighter_test_headers tree.
function(fighter_test target folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  if(NOT TARGET fighter_test_headers)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.h)
    _fighter_collect(support_headers "*.h" ON tests/support)
    if(support_headers)
      list(REMOVE_ITEM headers ${support_headers})
    endif()
    _fighter_header_tree(fighter_test_headers tree ${headers})
    add_library(fighter_test_headers INTERFACE)
    target_include_directories(fighter_test_headers INTERFACE ${tree})
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE fighter_test_headers test_support ${ARG_DEPS}
                        GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 30
                       PROPERTIES TIMEOUT 120)
endfunction()
