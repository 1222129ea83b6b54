# The publisher's lines and the thank-you texts of the about box are settings
# of the build. Lines of the multi-line texts are separated by ';', as in any
# CMake list; an empty element gives an empty line.
set(KX_ABOUT_STREET "Musterstraße 1" CACHE STRING "About box: street of the publisher")
set(KX_ABOUT_TOWN "12345 Musterstadt" CACHE STRING "About box: postcode and town of the publisher")
set(KX_ABOUT_TOWN_REMARK "Musterstadt im Musterland" CACHE STRING "About box: remark on the town")
set(KX_ABOUT_PHONE "Tel.: 01234 / 56 78 90" CACHE STRING "About box: telephone line")
set(KX_ABOUT_FAX "Fax: 01234 / 56 78 91" CACHE STRING "About box: fax line")
set(KX_ABOUT_EMAIL "E-Mail: info@example.org" CACHE STRING "About box: e-mail line")
set(KX_ABOUT_WEB_ADDRESS "https://www.example.org" CACHE STRING "About box: web address, shown and opened")
set(KX_ABOUT_CREDITS "Idee: N. N.;Programmierung: N. N.;;N. N.;Musterweg 2;12345 Musterstadt;E-Mail: autor@example.org"
    CACHE STRING "About box: credits, lines separated by ';'")
set(KX_ABOUT_THANKS_LINE "Dank an N. N. und N. N." CACHE STRING "About box: one-line thank-you")
set(KX_ABOUT_THANKS "Herzlichen Dank an N. N. und N. N.;für Anregungen, Tests und viele gute Ideen."
    CACHE STRING "About box: thank-you paragraph, lines separated by ';'")

# The contents of a C++ string literal: backslashes and quotes escaped, the
# list elements joined by line breaks.
function(kx_about_literal out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REPLACE ";" "\\n" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

foreach(text STREET TOWN TOWN_REMARK PHONE FAX EMAIL WEB_ADDRESS CREDITS THANKS_LINE THANKS)
  kx_about_literal(KX_ABOUT_${text}_LITERAL "${KX_ABOUT_${text}}")
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/about_texts.h.in ${CMAKE_CURRENT_BINARY_DIR}/about_texts.h @ONLY)
foreach(variant IN LISTS KX_REAL_VARIANTS)
  target_include_directories(kx_workbench_ui_${variant} PUBLIC ${CMAKE_CURRENT_BINARY_DIR})
endforeach()
