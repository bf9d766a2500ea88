#pragma once

#include "study/StudyFileError.h"

#include <string>

// The message of the StudyFileError that `action` throws; "(no error)" when it throws none.
template <class Action> std::string studyErrorMessage(Action action) {
    try {
        action();
    } catch (const StudyFileError& e) {
        return e.what();
    }
    return "(no error)";
}
