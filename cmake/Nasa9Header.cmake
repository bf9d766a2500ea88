# Writes the C++ header of the property data file (NASA Glenn 9-coefficient polynomials, see
# engine/SpeciesPolynomials.h) at configure time, with CMake's own JSON reader and nothing else.
#
# string(JSON GET) gives a number back printed to 17 significant digits, not as the file has it
# ("22103.71497" becomes "22103.714970000001"). The header keeps each number's own text: it is
# taken from the file's text at the place the JSON reader names, and a static_assert in the header
# checks that it is the very double the JSON reader found there, so a number taken from the wrong
# place stops the build.

set(nasa9_blank "[ \t\r\n]*")
set(nasa9_number_pattern "-?[0-9][-+.eE0-9]*")
set(nasa9_array_pattern "\\[[^]]*\\]")
set(nasa9_object_pattern "{[^}]*}")

# The text of the value matching `pattern` that follows "key": in `text` (the first such member).
function(nasa9_member_text out text key pattern)
    string(REGEX MATCH "\"${key}\"${nasa9_blank}:${nasa9_blank}(${pattern})" match "${text}")
    if(NOT match)
        message(FATAL_ERROR "species-polynomials.json: no member \"${key}\" of the expected kind")
    endif()
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# The numbers' texts of a flat array's text ("[ 1.0, -2e-3 ]"), as a list.
function(nasa9_array_numbers out array_text expected_length)
    string(REGEX REPLACE "^\\[(.*)\\]$" "\\1" inner "${array_text}")
    string(REGEX REPLACE "[ \t\r\n]" "" inner "${inner}")
    string(REPLACE "," ";" numbers "${inner}")
    list(LENGTH numbers length)
    if(NOT length EQUAL expected_length)
        message(FATAL_ERROR "species-polynomials.json: ${array_text} holds ${length} numbers, "
            "the JSON reader ${expected_length}")
    endif()
    foreach(number IN LISTS numbers)
        if(NOT number MATCHES "^${nasa9_number_pattern}$")
            message(FATAL_ERROR "species-polynomials.json: \"${number}\" is no number")
        endif()
    endforeach()
    set(${out} "${numbers}" PARENT_SCOPE)
endfunction()

# Appends to `checks` the static_assert that the C++ `expression` is the JSON reader's value at
# the path given after `json` (macros, so that `checks` is the caller's).
macro(nasa9_check expression json)
    string(JSON nasa9_read GET "${json}" ${ARGN})
    string(APPEND checks "static_assert(${expression} == ${nasa9_read});\n")
endmacro()

# Sets `out` to the C++ initialiser "{a, b, c}" of the array at `key` in `scope_text`, its numbers
# as the file writes them, and checks each element of the C++ array `expression` against the JSON
# reader's value at the path given after `json`.
macro(nasa9_array_initialiser out scope_text key expression json)
    string(JSON nasa9_length LENGTH "${json}" ${ARGN})
    nasa9_member_text(nasa9_array "${scope_text}" ${key} "${nasa9_array_pattern}")
    nasa9_array_numbers(nasa9_numbers "${nasa9_array}" ${nasa9_length})
    list(JOIN nasa9_numbers ", " nasa9_joined)
    set(${out} "{${nasa9_joined}}")
    math(EXPR nasa9_last "${nasa9_length} - 1")
    foreach(nasa9_index RANGE ${nasa9_last})
        nasa9_check("${expression}[${nasa9_index}]" "${json}" ${ARGN} ${nasa9_index})
    endforeach()
endmacro()

function(orvan_nasa9_header json_file header_file)
    file(READ ${json_file} json)
    set(checks "")

    string(JSON source GET "${json}" source)
    nasa9_member_text(ru "${json}" universal_gas_constant_J_per_mol_K "${nasa9_number_pattern}")
    nasa9_check(nasa9UniversalGasConstant "${json}" universal_gas_constant_J_per_mol_K)
    nasa9_member_text(masses "${json}" atomic_masses_kg_per_mol "${nasa9_object_pattern}")
    nasa9_member_text(carbon "${masses}" C "${nasa9_number_pattern}")
    nasa9_member_text(hydrogen "${masses}" H "${nasa9_number_pattern}")
    nasa9_check(nasa9CarbonMolarMass "${json}" atomic_masses_kg_per_mol C)
    nasa9_check(nasa9HydrogenMolarMass "${json}" atomic_masses_kg_per_mol H)

    set(species_rows "")
    string(JSON count LENGTH "${json}" species)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        string(JSON name MEMBER "${json}" species ${index})
        nasa9_member_text(object "${json}" ${name} "${nasa9_object_pattern}")
        set(row "speciesPolynomialsTable[${index}]")
        nasa9_member_text(mass "${object}" molar_mass_kg_per_mol "${nasa9_number_pattern}")
        nasa9_check(${row}.molarMass "${json}" species ${name} molar_mass_kg_per_mol)
        nasa9_array_initialiser(range "${object}" T_range_K ${row}.rangeK "${json}"
            species ${name} T_range_K)
        nasa9_array_initialiser(low "${object}" low ${row}.low "${json}" species ${name} low)
        nasa9_array_initialiser(high "${object}" high ${row}.high "${json}" species ${name} high)
        string(APPEND species_rows "    {\"${name}\", ${mass}, ${range},\n"
            "     ${low},\n     ${high}},\n")
    endforeach()

    set(air_rows "")
    nasa9_member_text(air "${json}" values "${nasa9_object_pattern}")
    string(JSON count LENGTH "${json}" dry_air_mole_fractions values)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        string(JSON name MEMBER "${json}" dry_air_mole_fractions values ${index})
        nasa9_member_text(fraction "${air}" ${name} "${nasa9_number_pattern}")
        nasa9_check(nasa9DryAir[${index}].x "${json}" dry_air_mole_fractions values ${name})
        string(APPEND air_rows "    {\"${name}\", ${fraction}},\n")
    endforeach()

    file(RELATIVE_PATH shown_json ${PROJECT_SOURCE_DIR} ${json_file})
    file(CONFIGURE OUTPUT ${header_file} @ONLY CONTENT "\
// Generated at configure time by cmake/Nasa9Header.cmake from @shown_json@: do not edit.
// Every number is the file's own text.
// Source: @source@
#pragma once

#include \"engine/SpeciesPolynomials.h\"

inline constexpr double nasa9UniversalGasConstant = @ru@; // J/(mol K)
inline constexpr double nasa9CarbonMolarMass = @carbon@; // kg/mol
inline constexpr double nasa9HydrogenMolarMass = @hydrogen@; // kg/mol

inline constexpr SpeciesPolynomials speciesPolynomialsTable[] = {
@species_rows@};

inline constexpr MoleFraction nasa9DryAir[] = {
@air_rows@};

// Each number above is the double CMake's JSON reader found at its place.
@checks@")
endfunction()
