# Writes site/sw.js from web/sw.js once the rest of the site is built: the list of the site's files
# for the worker to cache, and their digest as the cache's version, so that a new build replaces the
# old files. Run as `cmake -DSITE=DIR -DTEMPLATE=web/sw.js -P web/service_worker.cmake`.
file(GLOB_RECURSE files RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(digests "")
set(SITE_FILES "'./'")
foreach(file IN LISTS files)
  file(SHA256 "${SITE}/${file}" digest)
  string(APPEND digests "${file} ${digest}\n")
  string(REPLACE " " "%20" url "${file}")
  string(APPEND SITE_FILES ", '${url}'")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 SITE_VERSION)
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
