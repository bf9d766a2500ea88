/*
 * Puts text in double quotes for error messages, once visibleText has escaped it.
 */
#include "study/StudyFileError.h"

#include "engine/VisibleText.h"

std::string StudyFileError::quoted(std::string_view text) {
    return '"' + visibleText(text) + '"';
}
