#pragma once

#include "study/Study.h"
#include "study/StudyChecks.h"

#include <iosfwd>
#include <string>
#include <string_view>

// The study file (.orvan): one JSON object with a version and every key of a study, each on its
// own line, numbers as JSON numbers ('.' whatever the locale):
//
//   {
//       "version": 1,
//       "engine": "Measured engine",
//       "metric": false,
//       "cmbCond": "Mo",
//       "egamac": 1.4,
//       ...
//       "chart3z": "F/mo"
//   }
//
// A key the file lacks has its default (setDefault), as a file written before the key existed
// lacks it: a number the default of the file's unit system, a choice its default text, "metric"
// false; "engine", which names the engine whose station data the study holds, the measured engine
// (kMeasuredEngineName). A key the catalogue leaves out at its default
// (StudyKey::omittedAtDefault) is written only where the study sets another value.
//
// "uncertainty", last, holds the uncertainties the study sets (study/Uncertainties.h) by input
// key:
//
//       "uncertainty": {
//           "lpt25": 0.3,
//           "ltt4": 5
//       }
//
// A file without it, as every file was before, gives every input its default. It is written only
// when the study sets an uncertainty, and then holds those it sets and no default: a study that
// sets none writes the very bytes it wrote before, and a default keeps following its value.
//
// The file is data only: nothing in it is run, included or followed.

inline constexpr int kStudyFileVersion = 1;

// A study from the text of a file; all or nothing. Throws StudyFileError naming `fileName`: not
// JSON (with the line and column of the syntax error), arrays and objects nested more than 32
// levels deep (by the key that holds them, where one does), not one object, a key twice, an
// unknown version, an unknown key, an engine name that is no text or an empty one, a value of the
// wrong kind, an unknown mode or quantity, a number beyond the range of a double (by its key), an
// uncertainty that is no number, of an input that has none, or below 0 (named
// "uncertainty.KEY"), and a study that the rule of checkStudyInputs refuses with `check`: a number
// that a check of the window would replace, station data that the Engine data checks refuse.
// Keys and texts of the file are quoted with their control characters as escapes
// (StudyFileError::quoted).
Study readStudy(std::string_view content, std::string_view fileName,
                StudyCheck check = StudyCheck::Window);

// The same from a stream, refusing more than a study file could hold (1 MB).
Study readStudy(std::istream& in, std::string_view fileName, StudyCheck check = StudyCheck::Window);

// The same from the file at `path`, named by `path`; throws StudyFileError also when the file
// cannot be read or is a folder, and std::invalid_argument for a path holding a NUL byte.
Study readStudyFile(const std::string& path, StudyCheck check = StudyCheck::Window);

// The text of a study file: the version, the engine's name, then the keys in the order of
// kStudyKeys (those omitted at their default left out), then the uncertainties the study sets, if
// any, in the order of kUncertainInputs. Whole numbers are written without a decimal point ("eto":
// 30), every other number, -0 among them
// ("-0.0"), in the shortest form that reads back to the same double. Throws StudyFileError naming
// `fileName` and the key, and writes nothing, for what no study file can hold (checkStudyWritable):
// a number that is not finite, an empty engine name.
std::string writeStudy(const Study& study, std::string_view fileName = "study");
