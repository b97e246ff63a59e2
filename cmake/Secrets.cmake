# The build's two secrets: the password of the content packages and the
# template of the score signature. The sources hold neither: a value given
# with -D is used as it stands; without one, the first configure draws a
# random one and keeps it in the cache, so that the build's packages, its
# program and its score service agree. Never print either.

# <var> = <count> random hexadecimal digits.
function(kalverin_random_hex var count)
  math(EXPR byte_count "(${count} + 1) / 2")
  file(READ /dev/urandom bytes LIMIT ${byte_count} HEX)
  string(SUBSTRING "${bytes}" 0 ${count} digits)
  set(${var} "${digits}" PARENT_SCOPE)
endfunction()

# Password of the content packages (traditional ZIP cipher); the environment
# variable KALVERIN_PACKAGE_PASSWORD overrides it at run time.
if(NOT KALVERIN_PACKAGE_PASSWORD)
  kalverin_random_hex(password 35)
  set(KALVERIN_PACKAGE_PASSWORD "${password}" CACHE STRING
      "Password of the content packages (35 characters); random when not given" FORCE)
endif()

# Template of the score post's signature, shared with the score service
# (tools/score_server); the environment variable KALVERIN_SCORE_SIGN_TEMPLATE
# overrides it at run time.
if(NOT KALVERIN_SCORE_SIGN_TEMPLATE)
  kalverin_random_hex(head 16)
  kalverin_random_hex(tail 16)
  set(KALVERIN_SCORE_SIGN_TEMPLATE "${head}|%s|e%d|l%d|s%d|${tail}" CACHE STRING
      "Score signature template: %s (name), %d (episode), %d (level), %d (score); random when not given" FORCE)
endif()
