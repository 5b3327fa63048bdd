# Holds the floors apart in the build itself. Each floor compiles against an include root of its own in the build
# tree, which holds its own folder and those of the floors that it links, and nothing above them; and against poison
# headers that stop, with a clear error, a header of a library that the floor does not link, where the system's own
# include folder would serve it to any target. Floors link one another without passing on their include roots.

set(DM_FLOORS ${CMAKE_BINARY_DIR}/floors)
# The folders that the compiler searches by itself, which serve any target.
set(DM_SYSTEM_HEADERS ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})

# Headers that every floor may include, and the libraries that serve them.
set(DM_OPEN_TO_ALL fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)

# dm_library_headers(LIBRARY PATTERN...): the headers, within the system's include folder, that belong to a library.
# A LIBRARY that no floor links is one that no floor may include.
function(dm_library_headers library)
  string(MAKE_C_IDENTIFIER "${library}" key)
  set_property(GLOBAL APPEND PROPERTY DM_FOREIGN_LIBRARIES ${key})
  set_property(GLOBAL PROPERTY DM_HEADERS_${key} ${ARGN})
endfunction()

dm_library_headers(PkgConfig::BaseLibraries unicode/*.h openssl/*.h pugixml.hpp pugiconfig.hpp)
dm_library_headers(PkgConfig::EngineLibraries SDL2/*.h GLES/*.h GLES2/*.h GLES3/*.h EGL/*.h KHR/*.h AL/*.h sndfile.h
                   sndfile.hh raqm.h raqm-version.h)
dm_library_headers(PkgConfig::ServiceLibraries sqlite3.h sqlite3ext.h curl/*.h openssl/*.h)
dm_library_headers(CLI11::CLI11 CLI/*.hpp CLI/impl/*.hpp)
dm_library_headers(Boost::headers boost/*.hpp boost/asio/*.hpp boost/asio/*/*.hpp boost/beast/*.hpp boost/beast/*/*.hpp)
dm_library_headers(PkgConfig::ServerLibraries openssl/*.h)
dm_library_headers(tests gtest/*.h gmock/*.h benchmark/*.h httplib.h)

# The floors whose libraries are all known here; a floor that is new gets its root at once and its poison once its
# libraries are listed above.
set(DM_POISONED_FLOORS base engine services server game_core game_ui game app)

# dm_floor_root(NAME FOLDER... BELOW FLOOR...): makes the floor's include root, with its folders (below src/) and the
# roots of the floors below it.
function(dm_floor_root name)
  cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "FOLDERS;BELOW")
  set(root ${DM_FLOORS}/${name}/include)
  set(folders ${floor_FOLDERS})
  foreach(below IN LISTS floor_BELOW)
    get_property(inner GLOBAL PROPERTY DM_FOLDERS_${below})
    list(APPEND folders ${inner})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set_property(GLOBAL PROPERTY DM_FOLDERS_${name} ${folders})

  file(REMOVE_RECURSE ${root})
  foreach(folder IN LISTS folders)
    # A folder within another comes with it.
    set(outer ${folder})
    while(outer MATCHES "/")
      cmake_path(GET outer PARENT_PATH outer)
      if(outer IN_LIST folders)
        break()
      endif()
    endwhile()
    if(NOT outer STREQUAL folder AND outer IN_LIST folders)
      continue()
    endif()
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(dm_${name} PUBLIC ${root})
  if(name IN_LIST DM_POISONED_FLOORS)
    # A deferred call reads its arguments when it runs, so the name is written into it now.
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL dm_poison_floor [[${name}]])")
  endif()
endfunction()

# Once every library has been linked: a header that errs for each header of a library that the floor does not link.
function(dm_poison_floor name)
  get_target_property(linked dm_${name} LINK_LIBRARIES)
  get_property(libraries GLOBAL PROPERTY DM_FOREIGN_LIBRARIES)
  set(allowed)
  foreach(library IN LISTS linked)
    string(MAKE_C_IDENTIFIER "${library}" key)
    get_property(patterns GLOBAL PROPERTY DM_HEADERS_${key})
    list(APPEND allowed ${patterns})
  endforeach()

  set(poison ${DM_FLOORS}/${name}/poison)
  file(REMOVE_RECURSE ${poison})
  foreach(library IN LISTS libraries)
    get_property(patterns GLOBAL PROPERTY DM_HEADERS_${library})
    foreach(pattern IN LISTS patterns)
      if(pattern IN_LIST allowed)
        continue()
      endif()
      foreach(folder IN LISTS DM_SYSTEM_HEADERS)
        file(GLOB headers RELATIVE ${folder} ${folder}/${pattern})
        foreach(header IN LISTS headers)
          file(WRITE ${poison}/${header}
               "#error \"The ${name} floor may not include <${header}>: it belongs to a library that the floor does not link\"\n")
        endforeach()
      endforeach()
    endforeach()
  endforeach()
  target_include_directories(dm_${name} BEFORE PRIVATE ${poison})
endfunction()
