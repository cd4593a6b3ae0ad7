# cmake -DTRANSLATIONS=<folder> -DOUTPUT=<folder> -P WriteTextTables.cmake
#
# Turns the translations (one file per language, "Name = text" lines) into C++: the list
# of names, in the order of en.txt, as the enum TextId, and one table per language in that
# order. English names every text; another language may leave one out (English shows
# there), but it may not name a text English lacks.
#
# A table is all its texts in order, in UTF-8, each ended by a line break (which no text
# holds, as each is one line of its file; nothing but the break where the file has none),
# packed by deflate at its strongest: 7.7 KB for all eleven, where wide literals with a
# pointer per text took 40 KB. Only the tables in use are unpacked, once (Texts.cpp).
#
# The lines are walked as one string, never as a CMake list, so that ";" and brackets in
# a text stay as they are.
cmake_minimum_required(VERSION 3.25)

# The lines of FILE as "Name = text" pairs in NAMES and TEXT_<Name>, and the "@Key = value"
# lines in META_<Key>.
function(read_translation file)
    file(READ ${file} content)
    string(APPEND content "\n")
    set(names "")
    set(number 0)
    while(NOT content STREQUAL "")
        string(FIND "${content}" "\n" end)
        string(SUBSTRING "${content}" 0 ${end} line)
        math(EXPR next "${end} + 1")
        string(SUBSTRING "${content}" ${next} -1 content)
        math(EXPR number "${number} + 1")
        string(REGEX REPLACE "\r$" "" line "${line}")
        if(line MATCHES "^[ \t]*(#.*)?$")
            continue()
        endif()
        if(line MATCHES "^@([A-Za-z]+) = (.+)$")
            set(META_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}" PARENT_SCOPE)
        elseif(line MATCHES "^([A-Za-z][A-Za-z0-9]*) = (.*)$")
            set(name ${CMAKE_MATCH_1})
            if(DEFINED TEXT_${name})
                message(FATAL_ERROR "${file}:${number}: ${name} is named twice")
            endif()
            set(TEXT_${name} "${CMAKE_MATCH_2}")
            set(TEXT_${name} "${CMAKE_MATCH_2}" PARENT_SCOPE)
            string(APPEND names "${name} ")
        else()
            message(FATAL_ERROR "${file}:${number}: not a \"Name = text\" line")
        endif()
    endwhile()
    set(NAMES "${names}" PARENT_SCOPE)
endfunction()

# The bytes of the file at PATH packed as a raw deflate stream, as hex digits in HEX. The
# gzip member CMake writes is taken apart: its 10-byte header, which without a name or
# other fields has flags 0, and its 8-byte trailer go.
function(deflate path hex)
    file(ARCHIVE_CREATE OUTPUT ${path}.gz PATHS ${path} FORMAT raw COMPRESSION GZip
        COMPRESSION_LEVEL 9)
    file(READ ${path}.gz member HEX)
    if(NOT member MATCHES "^1f8b0800")
        message(FATAL_ERROR "${path}.gz: not a gzip member without fields")
    endif()
    string(LENGTH "${member}" length)
    math(EXPR length "${length} - 20 - 16")
    string(SUBSTRING "${member}" 20 ${length} stream)
    set(${hex} "${stream}" PARENT_SCOPE)
endfunction()

file(GLOB files ${TRANSLATIONS}/*.txt)
list(SORT files)
list(REMOVE_ITEM files ${TRANSLATIONS}/en.txt)
list(PREPEND files ${TRANSLATIONS}/en.txt)

read_translation(${TRANSLATIONS}/en.txt)
separate_arguments(english_names UNIX_COMMAND "${NAMES}")

set(header "// Written by WriteTextTables.cmake from translations/en.txt.\n#pragma once\n\n")
string(APPEND header "#include <cstdint>\n\nnamespace texts {\n\n")
string(APPEND header "// Every text the program shows or gives to screen readers, by name.\n")
string(APPEND header "enum class TextId : std::uint16_t {\n")
foreach(name IN LISTS english_names)
    string(APPEND header "    ${name},\n")
endforeach()
string(APPEND header "};\n\ninline constexpr int TextCount = ")
list(LENGTH english_names count)
string(APPEND header "${count};\n")
list(LENGTH files language_count)
string(APPEND header "inline constexpr int LanguageCount = ${language_count};\n\n")
string(APPEND header "} // namespace texts\n")

set(source "// Written by WriteTextTables.cmake from translations/*.txt.\n")
string(APPEND source "#include \"texts/Language.h\"\n\nnamespace texts {\n\nnamespace {\n\n")
set(languages "")
foreach(file IN LISTS files)
    get_filename_component(code ${file} NAME_WE)
    string(MAKE_C_IDENTIFIER "${code}" identifier)
    # Each file is read afresh: no text of one language may stand in another's table.
    foreach(name IN LISTS english_names)
        unset(TEXT_${name})
    endforeach()
    unset(META_Windows)
    unset(META_Plurals)
    read_translation(${file})
    separate_arguments(names UNIX_COMMAND "${NAMES}")
    foreach(name IN LISTS names)
        if(NOT name IN_LIST english_names)
            message(FATAL_ERROR "${file}: ${name} is not a text of en.txt")
        endif()
    endforeach()
    if(NOT DEFINED META_Windows OR NOT DEFINED META_Plurals)
        message(FATAL_ERROR "${file}: \"@Windows = \" and \"@Plurals = \" lines are missing")
    endif()
    set(table "")
    foreach(name IN LISTS english_names)
        if(DEFINED TEXT_${name})
            string(APPEND table "${TEXT_${name}}")
        endif()
        string(APPEND table "\n")
    endforeach()
    set(unpacked ${OUTPUT}/unpacked/${code}.txt)
    file(WRITE ${unpacked} "${table}")
    file(SIZE ${unpacked} size)
    deflate(${unpacked} hex)
    string(APPEND source "const std::uint8_t Texts_${identifier}[] = {\n")
    string(LENGTH "${hex}" digits)
    set(at 0)
    while(at LESS digits)
        string(SUBSTRING "${hex}" ${at} 32 line) # sixteen bytes a line
        string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1, " line "${line}")
        string(REGEX REPLACE " $" "\n" line "${line}")
        string(APPEND source "    ${line}")
        math(EXPR at "${at} + 32")
    endwhile()
    string(APPEND source "};\n\n")
    string(APPEND languages "    {${META_Windows}, \"${code}\", PluralRule::${META_Plurals}, "
        "Texts_${identifier}, ${size}},\n")
endforeach()
string(APPEND source "const Language AllLanguages[] = {\n${languages}};\n\n} // namespace\n\n")
string(APPEND source "std::span<const Language> Languages() {\n    return AllLanguages;\n}\n\n")
string(APPEND source "} // namespace texts\n")

# Written only when changed, so that a build after an unrelated edit compiles nothing again.
function(write_if_changed path content)
    if(EXISTS ${path})
        file(READ ${path} old)
        if(old STREQUAL content)
            return()
        endif()
    endif()
    file(WRITE ${path} "${content}")
endfunction()
write_if_changed(${OUTPUT}/texts/TextId.h "${header}")
write_if_changed(${OUTPUT}/TextTables.cpp "${source}")
