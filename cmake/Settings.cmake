# Build-time settings of one installation: the company behind every SSCC, the maker's
# contact, the supplier printed on labels, the passwords. One generated header carries them.

set(VARDEK_COMPANY_NUMBER "123456" CACHE STRING "GS1 company number inside every SSCC (six digits)")
set(VARDEK_CONTACT_EMAIL "podpora@vardek.cz" CACHE STRING "Maker's contact e-mail shown in fatal messages")
set(VARDEK_WEB "https://www.vardek.cz" CACHE STRING "Maker's web address on labels and behind F9")
set(VARDEK_SUPPLIER "Mlékárna Vzor s.r.o.;Hlavní 1;123 45 Vzorov;Česká republika"
    CACHE STRING "Supplier block printed on labels; lines separated by ';'")
set(VARDEK_DATABASE_PASSWORD "zlutyzamek" CACHE STRING "Password that guards changes to the database")
set(VARDEK_REGISTER_PASSWORD "oranzovyklic" CACHE STRING "Password that guards changes to the register")

if(NOT VARDEK_COMPANY_NUMBER MATCHES "^[0-9][0-9][0-9][0-9][0-9][0-9]$")
    message(FATAL_ERROR "VARDEK_COMPANY_NUMBER must be exactly six digits, not '${VARDEK_COMPANY_NUMBER}'")
endif()
foreach(setting VARDEK_CONTACT_EMAIL VARDEK_WEB VARDEK_SUPPLIER VARDEK_DATABASE_PASSWORD
        VARDEK_REGISTER_PASSWORD)
    if("${${setting}}" STREQUAL "" OR "${${setting}}" MATCHES "[\"\\\\]")
        message(FATAL_ERROR "${setting} must not be empty nor contain quotes or backslashes")
    endif()
endforeach()

set(VARDEK_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/Konfigurace.h.in
               ${CMAKE_BINARY_DIR}/generated/Konfigurace.h @ONLY)
