# Qt 6.4's qmltyperegistrar --extract writes QML_FOREIGN(Name) without the namespace, so neither
# the compiler nor the module's type description finds the class. Qualify each name from the
# layer's metatypes. Arguments: FILE (the wrapper header), METATYPES (the layer's metatypes.json).
file(READ "${FILE}" _header)
file(READ "${METATYPES}" _metatypes)
string(REGEX MATCHALL "\"qualifiedClassName\": \"[^\"]+::[^\"]+\"" _names "${_metatypes}")
foreach(_entry IN LISTS _names)
  string(REGEX REPLACE "\"qualifiedClassName\": \"([^\"]+)\"" "\\1" _qualified "${_entry}")
  string(REGEX REPLACE ".*::" "" _short "${_qualified}")
  string(REPLACE "QML_FOREIGN(${_short})" "QML_FOREIGN(${_qualified})" _header "${_header}")
endforeach()
file(WRITE "${FILE}" "${_header}")
