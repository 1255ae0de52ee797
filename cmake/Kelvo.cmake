# How a folder becomes a library or a program.

# Qt's headers cost seconds for each file, so every target reuses one of three precompiled sets.
function(kelvo_precompiled_set name)
  cmake_parse_arguments(arg "" "" "HEADERS;LINK" ${ARGN})
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch_${name}.cpp CONTENT "")
  add_library(kelvo_pch_${name} OBJECT ${PROJECT_BINARY_DIR}/pch_${name}.cpp)
  set_target_properties(kelvo_pch_${name} PROPERTIES AUTOMOC OFF KELVO_LINK "${arg_LINK}")
  target_link_libraries(kelvo_pch_${name} PRIVATE ${arg_LINK})
  target_precompile_headers(kelvo_pch_${name} PRIVATE ${arg_HEADERS})
endfunction()

function(kelvo_use_precompiled target name)
  get_target_property(libraries kelvo_pch_${name} KELVO_LINK)
  target_link_libraries(${target} PUBLIC ${libraries})
  target_precompile_headers(${target} REUSE_FROM kelvo_pch_${name})
endfunction()

set(common_headers <algorithm> <cmath> <deque> <functional> <map> <memory> <optional> <set> <unordered_map> <vector>
  <QCoreApplication> <QDateTime> <QDebug> <QDir> <QHash> <QImage> <QObject> <QPointer> <QRegularExpression> <QTimeZone>
  <QUrl> <QVariant>)
set(quick_headers <QGuiApplication> <QPainter> <QQmlComponent> <QQmlEngine> <QQuickItem> <QQuickPaintedItem>
  <QQuickWindow>)
set(core_libraries Qt6::Core Qt6::Gui Qt6::Network)
kelvo_precompiled_set(core HEADERS ${common_headers} <nlohmann/json.hpp> LINK ${core_libraries})
kelvo_precompiled_set(quick HEADERS ${common_headers} ${quick_headers} LINK ${core_libraries} Qt6::Quick)
kelvo_precompiled_set(test HEADERS ${common_headers} ${quick_headers} <nlohmann/json.hpp> <gmock/gmock.h>
  LINK ${core_libraries} Qt6::Quick GTest::gmock)

# Makes the static library kelvo_<name> of everything under FOLDER. With QML_MODULE, the folder's templates and its
# QML_ELEMENT classes also become that module.
function(kelvo_library name)
  cmake_parse_arguments(arg "" "FOLDER;QML_MODULE" "LINK;PRIVATE_LINK" ${ARGN})
  set(target kelvo_${name})
  set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${arg_FOLDER})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp)
  if(NOT sources MATCHES "\\.cpp")
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${arg_LINK})
    return()
  endif()

  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${arg_LINK} PRIVATE ${arg_PRIVATE_LINK})
  if(NOT arg_QML_MODULE)
    kelvo_use_precompiled(${target} core)
    return()
  endif()
  kelvo_use_precompiled(${target} quick)

  # Qt's generated type registration includes each header by its bare name.
  list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
  list(REMOVE_DUPLICATES folders)
  target_include_directories(${target} PRIVATE ${folders})

  file(GLOB_RECURSE templates CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.qml)
  foreach(template ${templates})
    cmake_path(GET template FILENAME file)
    set_source_files_properties(${template} PROPERTIES QT_RESOURCE_ALIAS ${file})
  endforeach()

  # Templates are compiled ahead of time for release only, their bindings to C++ wherever the types are known, which
  # makes a screen's items much cheaper to make; elsewhere that would double the build time.
  if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
    set(no_cachegen NO_CACHEGEN)
  endif()
  string(REPLACE "." "/" module_path ${arg_QML_MODULE})
  qt_add_qml_module(${target} URI ${arg_QML_MODULE} VERSION 1.0 RESOURCE_PREFIX /qml
    OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${module_path} QML_FILES ${templates} NO_LINT ${no_cachegen})
  set_property(GLOBAL APPEND PROPERTY KELVO_QML_PLUGINS ${target}plugin)
endfunction()

# Makes a program that holds the whole app: its code, its QML modules and its assets.
function(kelvo_program target)
  cmake_parse_arguments(arg "" "PRECOMPILED" "SOURCES;LINK" ${ARGN})
  get_property(plugins GLOBAL PROPERTY KELVO_QML_PLUGINS)
  add_executable(${target} ${arg_SOURCES})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  # An executable's default of -fPIE would not match the precompiled headers.
  target_compile_options(${target} PRIVATE -fPIC)
  target_link_libraries(${target} PRIVATE ${arg_LINK} kelvo_app kelvo_assets ${plugins})
  if(arg_PRECOMPILED)
    kelvo_use_precompiled(${target} ${arg_PRECOMPILED})
  endif()
endfunction()
