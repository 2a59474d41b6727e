# The newest release, read from the top entry of a Debian changelog, so that the package, the
# AppStream metadata and the manual page all follow the one file a release edits.

# Sets `version_var` to the entry's version and `date_var` to its date as YYYY-MM-DD.
function(skid_newest_release changelog version_var date_var)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
  file(STRINGS ${changelog} heading LIMIT_COUNT 1)
  file(STRINGS ${changelog} trailer REGEX "^ -- " LIMIT_COUNT 1)
  if(NOT heading MATCHES "^[a-z0-9.+-]+ \\(([^)]+)\\)")
    message(FATAL_ERROR "${changelog}: no version in the first line")
  endif()
  set(version ${CMAKE_MATCH_1})
  # The trailer's date is in RFC 2822 form: "Tue, 15 Dec 2026 07:00:00 +0000".
  if(NOT trailer MATCHES ", ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "${changelog}: no date in the first entry's trailer line")
  endif()
  string(FIND "JanFebMarAprMayJunJulAugSepOctNovDec" ${CMAKE_MATCH_2} at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${changelog}: unknown month ${CMAKE_MATCH_2}")
  endif()
  math(EXPR month "${at} / 3 + 101")
  math(EXPR day "${CMAKE_MATCH_1} + 100")
  string(SUBSTRING ${month} 1 2 month)
  string(SUBSTRING ${day} 1 2 day)
  set(${version_var} ${version} PARENT_SCOPE)
  set(${date_var} ${CMAKE_MATCH_3}-${month}-${day} PARENT_SCOPE)
endfunction()
