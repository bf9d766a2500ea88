#pragma once

// Floating-point faults are not trapped by the hardware here: each computation clears the
// <cfenv> flags, and the result is passed through faultChecked() before it is stored. A raised
// flag becomes an EngineError with the message the user sees:
//   division by zero      "Floating point division by zero"
//   overflow              "Floating point overflow"
//   invalid (0/0, log<0)  "Invalid floating point operation"
// The square root of a negative number is the one quiet case: quietSqrt() gives not-a-number
// without a flag, and the not-a-number then spreads through later figures without raising any.

// Clears the three fault flags.
void clearFloatFaults();

// True when a fault flag is raised.
bool floatFaultRaised();

// Throws the EngineError for the raised fault flag, if any; then clears the flags.
void throwOnFloatFault();

// Returns value after checking the flags its computation raised; throws on a fault.
// Not inlined on purpose, so that the computation of the argument cannot move past the check.
[[gnu::noinline]] double faultChecked(double value);

// Square root that yields a quiet not-a-number for a negative argument.
double quietSqrt(double x);

// min(x, 1): exactly 1 when x is greater than 1, x otherwise; a quiet comparison.
double capAtOne(double x);
