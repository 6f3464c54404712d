# Names the build of the page by the contents of its files, and writes the
# two files that carry that name: version.js for the page to show, and the
# service worker, whose change is how a browser learns of a new build.
#   cmake -DPAGE_DIR=... -DVERSION=... -DTEMPLATE=... -DFILES="a;b;c" -P stamp_page.cmake
set(digests "")
set(quoted "")
foreach(file ${FILES})
  file(SHA256 ${PAGE_DIR}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  list(APPEND quoted "'${file}'")
endforeach()
string(SHA256 build "${digests}")
# version.js carries the name, so it is kept but not part of it.
list(APPEND quoted "'version.js'")
string(SUBSTRING ${build} 0 12 build)
list(JOIN quoted ", " TESSEL_PAGE_FILES)
set(TESSEL_PAGE_VERSION ${VERSION})
set(TESSEL_PAGE_BUILD ${build})
configure_file(${TEMPLATE} ${PAGE_DIR}/sw.js @ONLY)
file(WRITE ${PAGE_DIR}/version.js.new
  "// Written by the build (backends/web/stamp_page.cmake).\nconst tesselBuild = { version: '${VERSION}', build: '${build}' };\n")
file(COPY_FILE ${PAGE_DIR}/version.js.new ${PAGE_DIR}/version.js ONLY_IF_DIFFERENT)
file(REMOVE ${PAGE_DIR}/version.js.new)
