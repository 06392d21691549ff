# What every target shares: the libraries, the compiler's options, the compiler cache and the precompiled header.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# An edit relinks its own layer and nothing above it.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
set(CMAKE_AUTOGEN_PARALLEL 2)
set(CMAKE_AUTOMOC_COMPILER_PREDEFINES OFF)

set(qt_modules Core Gui Network Qml Quick Multimedia Sensors WebSockets HttpServer Sql)
set(QT_SKIP_AUTO_PLUGIN_INCLUSION ON)
set(QT_SKIP_AUTO_QML_PLUGIN_INCLUSION ON)
find_package(Qt6 6.4 REQUIRED COMPONENTS ${qt_modules} ShaderTools QuickLayouts)
find_package(Qt6Keychain REQUIRED)
find_package(Boost 1.81 REQUIRED CONFIG COMPONENTS json)
find_package(OpenSSL REQUIRED)
find_package(Fontconfig REQUIRED)
find_program(PYTHON python3 REQUIRED HINTS /usr/bin)
list(TRANSFORM qt_modules PREPEND Qt6::)

add_library(vexlin_options INTERFACE)
target_link_libraries(vexlin_options INTERFACE ${qt_modules} Qt6Keychain::Qt6Keychain Boost::json OpenSSL::Crypto
    Fontconfig::Fontconfig)
target_include_directories(vexlin_options INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_compile_options(vexlin_options INTERFACE
    -fPIC -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
    -Wno-missing-designated-field-initializers)
# A program or library loads only the libraries whose symbols it uses.
target_link_options(vexlin_options INTERFACE -fuse-ld=mold LINKER:--no-undefined LINKER:--as-needed)

if(VEXLIN_SANITIZE)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.asan-${CMAKE_SYSTEM_PROCESSOR}.so
        OUTPUT_VARIABLE sanitizer_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    cmake_path(GET sanitizer_runtime PARENT_PATH sanitizer_folder)
    # The vptr check needs the type information of Qt's private classes, which Qt does not export.
    set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all)
    target_compile_options(vexlin_options INTERFACE ${sanitizers} -fsanitize-address-use-after-return=never)
    target_link_options(vexlin_options INTERFACE ${sanitizers} -shared-libsan LINKER:-rpath,${sanitizer_folder})
endif()

# The folders whose code reads what comes from outside: the fuzz build gives them coverage for the fuzzer's
# guidance. All else is built as for the tests, and so comes from the same compiler cache.
if(VEXLIN_FUZZ)
    set(VEXLIN_FUZZED_FOLDERS src/engine/records src/engine/text src/engine/typography src/core/config
        src/core/json src/core/localization src/core/prefs src/platform/storage src/platform/messaging
        src/ui/navigation src/features/trade src/features/feed src/features/contests src/features/campaigns
        src/features/progression src/features/articles src/features/notifications sandbox)
endif()

# Paths are made relative, and a precompiled header is known by its checksum file, so that checkouts share hits.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE})
    # By default CMake also names the header's source, in a form whose path ccache cannot make relative.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()

# vexlin_precompiled_header(<target> <header>...): a precompiled header for other targets to reuse.
function(vexlin_precompiled_header target)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${target} OBJECT ${source})
    target_link_libraries(${target} PRIVATE vexlin_options)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    # The header records absolute paths, so it must never come from another checkout's cache entry.
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum
        CONTENT "${Qt6_VERSION} ${Boost_VERSION} ${CMAKE_CXX_COMPILER_VERSION} ${ARGN}")
endfunction()

set(VEXLIN_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <concepts> <coroutine> <deque> <functional> <list> <map> <memory>
    <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <tuple> <unordered_map> <unordered_set>
    <utility> <variant> <vector>
    <QColor> <QDateTime> <QDebug> <QDir> <QFile> <QGuiApplication> <QHash> <QImage> <QList> <QMap> <QMatrix4x4>
    <QObject> <QPointer> <QQmlComponent> <QQmlContext> <QQmlEngine> <QQmlListProperty> <QQuaternion> <QQuickItem>
    <QQuickWindow> <QRegularExpression> <QSet> <QString> <QStringList> <QUrl> <QVariant> <QVector2D> <QVector3D>
    <QVector4D> <QtQml/qqmlregistration.h>
    <boost/json/value.hpp>)
vexlin_precompiled_header(vexlin_pch ${VEXLIN_COMMON_HEADERS})
set(VEXLIN_PCH vexlin_pch)
